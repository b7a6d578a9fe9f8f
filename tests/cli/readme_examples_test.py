#!/usr/bin/env python3
"""The README's velmora-calc examples, run: each "$ velmora-calc ..." line of a sh
block in its velmora-calc section prints exactly the lines below it (standard output,
then standard error), up to the next "$ " line; a line "..." stands for the rest.
The client aliases (its tintin and lua blocks, which the client tests run) are in the
manual page word for word.

    readme_examples_test.py README MANUAL_PAGE VELMORA_CALC [EMULATOR...]
"""
import os
import re
import shlex
import subprocess
import sys


def examples(readme):
    section = readme.split("\n## velmora-calc", 1)[1].split("\n## ", 1)[0]
    for block in re.findall(r"^```sh\n(.*?)^```$", section, re.S | re.M):
        command, output = None, []
        for line in block.splitlines():
            if line.startswith("$ "):
                if command:
                    yield command, output
                command, output = line[2:], []
            else:
                output.append(line)
        if command:
            yield command, output


def main():
    readme_path, manual_path, program, emulator = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    with open(readme_path, encoding="utf-8") as f:
        readme = f.read()
    with open(manual_path, encoding="utf-8") as f:
        manual = f.read().replace("\\e", "\\").replace("\\-", "-")
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    env["LC_ALL"] = "C.UTF-8"
    failed = passed = 0
    for command, expected in examples(readme):
        words = shlex.split(command)
        assert words[0] == "velmora-calc", command
        done = subprocess.run(emulator + [program] + words[1:], capture_output=True, env=env, timeout=60,
                              check=False)
        got = (done.stdout + done.stderr).decode("utf-8").splitlines()
        if expected and expected[-1] == "...":
            expected = expected[:-1]
            got = got[:len(expected)]
        if got == expected:
            passed += 1
        else:
            failed += 1
            print(f"FAIL $ {command}\n  expected {expected!r}\n  got      {got!r}")
    for client in ("tintin", "lua"):
        block = re.search(rf"^```{client}\n(.*?)^```$", readme, re.S | re.M)
        if block and f".EX\n{block.group(1)}.EE" in manual:
            passed += 1
        else:
            failed += 1
            print(f"FAIL: the README's {client} alias is not in the manual page word for word")
    if passed + failed < 7:
        failed += 1
        print("FAIL: fewer than 5 examples found in the README's velmora-calc section")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
