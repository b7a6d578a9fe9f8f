#pragma once
// A strict JSON reader (RFC 8259) for the velmora-calc fuzz target, that only says
// whether the text is one JSON value, and whether that value is an array of flat
// objects as velmora-calc writes them.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::fuzz {

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // The whole text is an array of objects whose members are strings, or for the
    // key "index" a number; returns how many objects, or -1.
    long arrayOfResults()
    {
        space();
        if (!take('[')) {
            return -1;
        }
        long objects = 0;
        space();
        if (take(']')) {
            return atEnd() ? 0 : -1;
        }
        do {
            space();
            if (!object()) {
                return -1;
            }
            ++objects;
            space();
        } while (take(','));
        return take(']') && atEnd() ? objects : -1;
    }

    // The whole text is one JSON string.
    bool onlyString()
    {
        std::string value;
        space();
        return string(value) && atEnd();
    }

private:
    bool atEnd()
    {
        space();
        return at_ == text_.size();
    }

    bool take(char c)
    {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void space()
    {
        while (at_ < text_.size()
               && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\t' || text_[at_] == '\r')) {
            ++at_;
        }
    }

    bool object()
    {
        if (!take('{')) {
            return false;
        }
        space();
        if (take('}')) {
            return true;
        }
        do {
            space();
            std::string key;
            if (!string(key)) {
                return false;
            }
            space();
            if (!take(':')) {
                return false;
            }
            space();
            std::string value;
            if (!(key == "index" ? number() : string(value))) {
                return false;
            }
            space();
        } while (take(','));
        return take('}');
    }

    bool number()
    {
        take('-');
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            ++at_;
        }
        const std::size_t digits = at_ - start;
        return digits == 1 || (digits > 1 && text_[start] != '0');
    }

    static bool isHex(char c)
    {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    bool string(std::string& value)
    {
        if (!take('"')) {
            return false;
        }
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') {
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;  // a control character must be escaped
            }
            if (c == '\\') {
                if (at_ == text_.size()) {
                    return false;
                }
                const char e = text_[at_++];
                if (e == 'u') {
                    for (int i = 0; i < 4; ++i) {
                        if (at_ == text_.size() || !isHex(text_[at_++])) {
                            return false;
                        }
                    }
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            }
            value += c;
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace velmora::fuzz
