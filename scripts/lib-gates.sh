# Shared by the gate scripts: the repository root, how many jobs a build or a checker may run,
# and the C++ sources of the tree. Source it.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${ORVANTA_JOBS:-$(nproc)}

# Every C++ source and header of ours, relative to the root.
cxx_sources() {
    (cd "$ROOT" && find src tests bench fuzz assets -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
}
