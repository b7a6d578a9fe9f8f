#pragma once
// Whether a character is a combining mark, one that is drawn on the character
// before it (Unicode's general categories Mn, Mc and Me).

namespace velmora {

[[nodiscard]] bool isCombiningMark(char32_t c) noexcept;

}  // namespace velmora
