#pragma once
// A short text held inline, with no allocation: the form the calculation keeps its
// field texts in while it runs. Every numeric text fits (the longest, such as
// -1.79769313486232E+308, has 22 characters), and so do the catalogue's fixed texts.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

class ShortText {
public:
    static constexpr std::size_t kCapacity = 32;

    constexpr ShortText() noexcept = default;

    // Throws std::length_error when the text does not fit.
    constexpr explicit ShortText(std::string_view text) : size_(text.size())
    {
        if (text.size() > kCapacity) {
            throw std::length_error("text longer than ShortText::kCapacity");
        }
        text.copy(chars_.data(), text.size());
    }

    [[nodiscard]] constexpr std::string_view view() const noexcept { return {chars_.data(), size_}; }
    // NOLINTNEXTLINE(google-explicit-constructor): a text is read wherever a string_view is
    constexpr operator std::string_view() const noexcept { return view(); }
    [[nodiscard]] std::string str() const { return std::string(view()); }

    // For writers that fill the buffer in place: they write into [data(), data() + kCapacity)
    // and then say how much they wrote.
    [[nodiscard]] constexpr char* data() noexcept { return chars_.data(); }
    constexpr void setSize(std::size_t size) noexcept { size_ = size; }

    friend constexpr bool operator==(const ShortText& a, const ShortText& b) noexcept
    {
        return a.view() == b.view();
    }

private:
    std::array<char, kCapacity> chars_{};
    std::size_t size_ = 0;
};

}  // namespace velmora
