// Replays inputs through a fuzz target without libFuzzer: after the target's
// LLVMFuzzerInitialize, if it has one, every file named on the command line, or found
// directly in a directory named there, goes once through LLVMFuzzerTestOneInput. A broken invariant aborts,
// so the test fails and its report names the input; the program lists every input it ran, and fails when it
// ran none (a missing corpus must not pass).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// A target may set itself up once, as libFuzzer lets it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path> inputs(std::span<char*> arguments)
{
    std::vector<std::filesystem::path> files;
    for (const char* argument : arguments) {
        const std::filesystem::path path(argument);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    files.push_back(entry.path());
                }
            }
        } else {
            files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (LLVMFuzzerInitialize != nullptr) {
        LLVMFuzzerInitialize(&argc, &argv);
    }
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    const std::vector<std::filesystem::path> files = inputs(arguments.subspan(1));
    if (files.empty()) {
        std::cerr << "no inputs to replay\n";
        return 1;
    }
    for (const std::filesystem::path& file : files) {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) {
            std::cerr << "cannot read " << file << '\n';
            return 1;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(stream),
                                      std::istreambuf_iterator<char>()};
        std::cout << "replaying " << file.filename().string() << " (" << bytes.size() << " bytes)"
                  << std::endl;
        // The target reads the bytes as it reads libFuzzer's.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << files.size() << " inputs replayed, every invariant held\n";
    return 0;
}
