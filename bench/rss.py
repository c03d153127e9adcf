"""Where a running process's resident memory lies, read from /proc/PID/smaps.

    from rss import breakdown, describe
    print(describe(breakdown(pid)))

The groups, in MiB of resident memory:
  libraries    mapped files: shared libraries, fonts, the SoundFont if it were mapped
  backing      shared memory with the X server: the windows' backing stores (memfd, SysV)
  heap         the main thread's malloc heap (small allocations of every thread that has no
               arena of its own: Qt's objects, FluidSynth's SoundFont tables)
  arenas       the malloc arenas of other threads (audio, Qt's helper threads)
  large        other anonymous memory: blocks above malloc's mmap threshold (pictures,
               synthesiser buffers) and thread stacks
  other        the main stack, vdso and the like
"""
import re

ARENA_ALIGN = 64 << 20  # glibc reserves each thread arena's heap at a 64 MiB boundary


def breakdown(pid):
    groups = dict.fromkeys(("libraries", "backing", "heap", "arenas", "large", "other"), 0)
    group = None
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            head = re.match(r"^([0-9a-f]+)-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$", line)
            if head:
                start, path = int(head.group(1), 16), head.group(2).strip()
                if path.startswith(("/memfd:", "/SYSV", "/dev/shm")):
                    group = "backing"
                elif path == "[heap]":
                    group = "heap"
                elif path.startswith("/"):
                    group = "libraries"
                elif path:
                    group = "other"
                elif start % ARENA_ALIGN == 0:
                    group = "arenas"
                else:
                    group = "large"
                continue
            if line.startswith("Rss:"):
                groups[group] += int(line.split()[1])
    return {name: kib / 1024 for name, kib in groups.items()}


def status(pid, field):
    """A VmRSS or VmHWM figure of /proc/PID/status, in MiB."""
    with open(f"/proc/{pid}/status") as lines:
        for line in lines:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    return float("nan")


def describe(groups):
    return ", ".join(f"{name} {mib:.1f}" for name, mib in groups.items())
