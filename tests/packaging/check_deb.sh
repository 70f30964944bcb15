#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Unpacks the Debian package given and checks it: its fields, the files it
# installs, the manual pages by locale, the armhf package's refusal of
# ARMv6, and the packaged program on every transcript (this machine's by
# the package's autopkgtest) and on a file beyond 2 GiB (under qemu when
# the package is for another architecture).
#   usage: check_deb.sh PACKAGE.deb
set -euo pipefail
package=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "$package: $*"; exit 1; }

# Debian's name for a package ends with its architecture.
name=$(basename "$package" .deb)
architecture=$(dpkg-deb -f "$package" Architecture)
[[ $name == zelpomix_$(dpkg-deb -f "$package" Version)_$architecture ]] \
    || fail "architecture $architecture or version does not match the name"
for field in Package Maintainer Section Description; do
    [[ -n $(dpkg-deb -f "$package" "$field") ]] || fail "no $field field"
done
# Computed by dpkg-shlibdeps: the program needs the target's C library.
[[ $(dpkg-deb -f "$package" Depends) == *"libc6 (>= "* ]] || fail "Depends names no libc6"

dpkg-deb -x "$package" "$root"
expected="./usr/bin/zelpomix
./usr/share/doc/zelpomix/changelog.gz
./usr/share/doc/zelpomix/copyright
./usr/share/lintian/overrides/zelpomix
./usr/share/man/es/man1/zelpomix.1.gz
./usr/share/man/man1/zelpomix.1.gz"
files=$(cd "$root" && find . -type f | LC_ALL=C sort)
[[ $files == "$expected" ]] || fail "files differ from those expected:"$'\n'"$files"
head -1 "$root/usr/share/doc/zelpomix/copyright" \
    | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in the machine-readable format"

# man picks the page by locale: English in man1, Spanish in es/man1.
for page in man1:NAME es/man1:NOMBRE; do
    folder=${page%%:*}
    # Named as installed: mandoc takes the section from the file's name.
    gzip -dc "$root/usr/share/man/$folder/zelpomix.1.gz" > "$root/zelpomix.1"
    grep -qx "\.SH ${page##*:}" "$root/zelpomix.1" || fail "$folder holds a page in another language"
    cmake -D PAGE="$root/zelpomix.1" -D HOMEPAGE="$(dpkg-deb -f "$package" Homepage)" -P "$here/../../man/check.cmake"
done

# Only the armhf package has a preinst: its refusal of ARMv6.
dpkg-deb -e "$package" "$root/DEBIAN"
if [[ $architecture == armhf ]]; then
    [[ -f $root/DEBIAN/preinst ]] || fail "no preinst"
    version=$(dpkg-deb -f "$package" Version)
    "$here/check_preinst.sh" "$root/DEBIAN/preinst" "zelpomix-$version-linux-armv6l.tar.gz" \
        || fail "the preinst does not refuse ARMv6 alone"
elif [[ -e $root/DEBIAN/preinst ]]; then
    fail "a preinst in the $architecture package"
fi

emulator=()
if [[ $architecture == $(dpkg --print-architecture) ]]; then
    # The transcripts as the package's autopkgtest runs them on the
    # installed program: from the source tree, the program first on PATH.
    (cd "$here/../.." && PATH="$root/usr/bin:$PATH" debian/tests/transcripts)
else
    # The target's own C library, from its Debian packages (multiarch).
    emulator=("qemu-$(dpkg-architecture -a"$architecture" -qDEB_HOST_GNU_CPU 2>/dev/null)")
    "$here/run_transcripts.sh" "$root/usr/bin/zelpomix" "${emulator[@]}"
fi
"$here/check_large_file.sh" "$root/usr/bin/zelpomix" "${emulator[@]}" || fail "the same-file refusal fails on a large file"
