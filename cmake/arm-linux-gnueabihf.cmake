# SPDX-License-Identifier: MIT
# Cross-compiles for 32-bit ARM Linux (armhf, ARMv7 with hardware floating
# point: Raspberry Pi 2 and later on a 32-bit system) with Debian's
# crossbuild-essential-armhf; the programs built run under qemu-user for
# the tests.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(cross_triplet arm-linux-gnueabihf)
set(cross_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
