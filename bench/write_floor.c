/* SPDX-License-Identifier: MIT */
/* The floor for any program that writes a batch's output: the same bytes,
   already in memory, written 1 MiB at a time into a pipe made to hold
   1 MiB where the system allows it. The file is read into memory first;
   how long that took, in seconds, goes to standard error, so that the run
   can be timed without it.
   usage: write_floor FILE | reader */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static double seconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fputs("usage: write_floor FILE\n", stderr);
        return 2;
    }
    const double start = seconds();
    const int file = open(argv[1], O_RDONLY);
    struct stat status;
    if (file < 0 || fstat(file, &status) != 0) {
        perror(argv[1]);
        return 1;
    }
    const size_t size = (size_t)status.st_size;
    char *const bytes = malloc(size > 0 ? size : 1);
    for (size_t at = 0; bytes && at < size;) {
        const ssize_t got = read(file, bytes + at, size - at);
        if (got <= 0) {
            perror(argv[1]);
            return 1;
        }
        at += (size_t)got;
    }
    if (!bytes) {
        perror("malloc");
        return 1;
    }
    const double loaded = seconds() - start;

    const size_t chunk = 1 << 20;
    fcntl(1, F_SETPIPE_SZ, (int)chunk);
    for (size_t at = 0; at < size;) {
        const ssize_t written = write(1, bytes + at, size - at < chunk ? size - at : chunk);
        if (written < 0) {
            perror("write");
            return 1;
        }
        at += (size_t)written;
    }
    fprintf(stderr, "%.6f\n", loaded);
    return 0;
}
