# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit ARM Linux (arm64: Raspberry Pi 3, 4, 5 and
# Zero 2 W on a 64-bit system) with Debian's crossbuild-essential-arm64;
# the programs built run under qemu-user for the tests.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(cross_triplet aarch64-linux-gnu)
set(cross_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
