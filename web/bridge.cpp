// The page's way into the core: plain C functions that Emscripten exports to the
// script. Each takes and returns UTF-8 texts; a returned text is the caller's to
// free with free(), so nothing here outlives a call.

#include <cstdlib>
#include <cstring>
#include <string>

#include "web/page_characters.h"
#include "web/page_choice.h"

namespace {

char* handOver(const std::string& text)
{
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): the script frees it with _free.
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) {
        std::memcpy(copy, text.c_str(), text.size() + 1);
    }
    return copy;
}

}  // namespace

extern "C" {

// The JSON object of velmora::web::pageChoice.
char* velmora_choose(int index, const char* circle, const char* casts, char separator, const char* language)
{
    return handOver(velmora::web::pageChoice(index, circle, casts, separator, language));
}

// The decimal mark for the browser's mark of its language.
char velmora_separator(const char* decimalPoint)
{
    return velmora::web::pageSeparator(decimalPoint);
}

// The JSON objects of velmora::web's characters functions (page_characters.h).
char* velmora_read_characters(const char* fileText, const char* fileName, const char* language)
{
    return handOver(velmora::web::pageReadCharacters(fileText, fileName, language));
}

char* velmora_write_characters(const char* pageList)
{
    return handOver(velmora::web::pageWriteCharacters(pageList));
}

char* velmora_name_problem(const char* name, const char* fileText, const char* language)
{
    return handOver(velmora::web::pageNameProblem(name, fileText, language));
}

char* velmora_spell_up(const char* indices, const char* circle, const char* casts, const char* character,
                       char separator, const char* language)
{
    return handOver(velmora::web::pageSpellUp(indices, circle, casts, character, separator, language));
}

}  // extern "C"
