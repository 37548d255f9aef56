"""A small disk that can really be filled, which only this process and its children see."""

import ctypes
import errno
import os
import unittest
from pathlib import Path

CLONE_NEWNS, CLONE_NEWUSER = 0x20000, 0x10000000
MNT_DETACH = 2
PR_CAPBSET_DROP, CAP_DAC_OVERRIDE = 24, 1

libc = ctypes.CDLL(None, use_errno=True)


def enter_own_mounts():
    """Before any thread is started. Programs started afterwards are bound by file permissions, also root's."""
    user, group = os.geteuid(), os.getegid()
    if libc.unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0:
        raise unittest.SkipTest(f"no mount namespace: {os.strerror(ctypes.get_errno())}")
    Path("/proc/self/setgroups").write_text("deny")
    Path("/proc/self/uid_map").write_text(f"{user} {user} 1")
    Path("/proc/self/gid_map").write_text(f"{group} {group} 1")
    libc.prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0)


class SmallDisk:
    def __init__(self, session, folder):
        folder.mkdir(parents=True)
        if libc.mount(b"tmpfs", bytes(folder), b"tmpfs", 0, b"size=4m,mode=700") != 0:
            raise unittest.SkipTest(f"no tmpfs: {os.strerror(ctypes.get_errno())}")
        session.callback(libc.umount2, bytes(folder), MNT_DETACH)
        self.ballast = folder / "ballast"

    def fill(self):
        with open(self.ballast, "ab", buffering=0) as file:
            try:
                while True:
                    file.write(bytes(4096))
            except OSError as error:
                if error.errno != errno.ENOSPC:
                    raise

    def free(self):
        self.ballast.unlink()
