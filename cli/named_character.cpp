/*
 * Looks a character up by name in stages: the file's path from the environment, its text, its
 * parsed contents, then the list of characters. The first stage that fails ends the search with a
 * UsageError, and once the path is known each message names the file.
 */
#include "cli/named_character.h"

#include <optional>
#include <string>
#include <vector>

#include "core/entry_text.h"

namespace velmora::cli {
namespace {

// The names come from a file, so each is quoted and cut by itself; an empty list gives "none".
std::string nameList(const std::vector<Character>& characters)
{
    std::string names;
    for (const Character& character : characters) {
        names += (names.empty() ? "" : ", ") + quotedArgument(character.name);
    }
    return names.empty() ? "none" : names;
}

}  // namespace

std::variant<Character, UsageError> findCharacter(std::string_view name, const CallEnvironment& environment)
{
    const std::optional<std::string> path = charactersPath(environment);
    if (!path) {
        return UsageError{"cannot find the characters file: neither XDG_CONFIG_HOME nor HOME is set"};
    }
    // The limit is far above quotedArgument's 40, so that a long path stays whole enough to find
    // the file by.
    const std::string where = "the characters file '" + visibleText(*path, 4096) + "'";
    const auto text = readCharactersText(*path);
    if (const auto* problem = std::get_if<FileProblem>(&text)) {
        return UsageError{"cannot read " + where + ": " + problem->reason
                          + "; characters are made in the Velmora window or page"};
    }
    const CharacterFileRead read = readCharacterFile(std::get<FileText>(text).text);
    // Must come before the search, or a file that could not be understood might be reported as
    // merely lacking the name.
    if (read.fault) {
        switch (*read.fault) {
        case CharacterFileFault::TooLarge: return UsageError{"cannot read " + where + ": it is too large"};
        case CharacterFileFault::NotJson:
            return UsageError{"cannot read " + where + ": it is damaged (not well-formed JSON in UTF-8)"};
        case CharacterFileFault::NotCharacters:
            return UsageError{"cannot read " + where + ": it is not a Velmora characters file"};
        case CharacterFileFault::NewerVersion:
            return UsageError{"cannot read " + where + ": a later version of Velmora wrote it"};
        }
    }
    // The first match in file order wins.
    for (const Character& character : read.characters) {
        if (sameCharacterName(character.name, name)) {
            return character;
        }
    }
    return UsageError{"no character '" + quotedArgument(name) + "' in " + where
                      + "; its characters: " + nameList(read.characters)};
}

}  // namespace velmora::cli
