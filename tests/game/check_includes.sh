#!/usr/bin/env bash
# A folder of src/game may include the folders before it in this list, never those after it.
cd "$(dirname "$(realpath "$0")")/../../src/game" || exit 1
folders=(flow/state fighters enemies specials bosses flow/stage frontend)
status=0
for ((lower = 0; lower < ${#folders[@]}; ++lower)); do
    for upper in "${folders[@]:lower+1}"; do
        grep -rn "#include \"game/$upper/" "${folders[lower]}" && status=1
    done
done
exit $status
