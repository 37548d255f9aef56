"""Builds the Debian package with $CPACK from $CPACK_CONFIG, and looks into it."""

import configparser
import gzip
import os
import re
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree


def run(*command, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    assert result.returncode == 0, f"{command[0]} failed: {result.stdout}{result.stderr}"
    return result.stdout + result.stderr


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory(prefix="velmora-")))
        run(os.environ["CPACK"], "-G", "DEB", "--config", os.environ["CPACK_CONFIG"], "-B", cls.folder, umask=0o077)
        [cls.package] = cls.folder.glob("*.deb")
        run("dpkg-deb", "--extract", cls.package, cls.folder / "root")
        cls.usr = cls.folder / "root/usr"
        [cls.entry_file] = cls.usr.glob("share/applications/*.desktop")
        entry = configparser.RawConfigParser()
        entry.read(cls.entry_file)
        cls.entry = entry["Desktop Entry"]

    def field(self, name):
        return run("dpkg-deb", "--field", self.package, name).strip()

    def test_the_desktop_entry_is_valid_and_leads_to_a_program_that_runs(self):
        self.assertEqual(run("desktop-file-validate", self.entry_file), "")
        program = self.usr / "bin" / self.entry["Exec"]
        self.assertIn("TERMINAL OK", run(program, "--icon", self.folder / "sea.png", "sea", env={"HOME": self.folder}))

    def test_each_icon_has_the_size_of_its_folder(self):
        icons = list(self.usr.glob(f"share/icons/hicolor/*/apps/{self.entry['Icon']}.png"))
        self.assertIn("48x48", [icon.parts[-3] for icon in icons])
        for icon in icons:
            self.assertEqual("%dx%d" % struct.unpack(">II", icon.read_bytes()[16:24]), icon.parts[-3])

    def test_the_appstream_data_is_valid_and_names_the_entry(self):
        [file] = self.usr.glob("share/metainfo/*.metainfo.xml")
        metainfo = ElementTree.parse(file)
        self.assertEqual(metainfo.findtext("launchable"), self.entry_file.name)
        report = subprocess.run(["appstreamcli", "validate", "--no-net", "--format", "yaml", file],
                                capture_output=True, text=True).stdout
        faults = re.findall(r"^- tag: (\S+)\n  severity: (?:error|warning)$", report, re.MULTILINE)
        self.assertEqual("Passed: yes" in report, not faults, report)
        # A build that names no web site has no homepage to give, and appstream 1.0 warns about that.
        excused = set() if metainfo.find("url[@type='homepage']") is not None else {"url-homepage-missing"}
        self.assertLessEqual(set(faults), excused, report)

    def test_the_manual_names_every_switch(self):
        manual = gzip.decompress((self.usr / "share/man/man1/velmora.1.gz").read_bytes()).decode().replace("\\-", "-")
        table = (Path(__file__).parents[2] / "Tessary/self-tests/Switches.cpp").read_text()
        switches = re.compile(r"--[a-z][a-z-]+")
        self.assertEqual(set(switches.findall(manual)), set(switches.findall(table)))

    def test_what_is_compiled_in_has_its_notice(self):
        notices = (self.usr / "share/doc/velmora/copyright").read_text()
        for text in ["The Bootstrap Authors", "Permission is hereby granted", "ext-idle-notify-v1.xml", "protocol idle.xml"]:
            self.assertIn(text, notices)

    def test_it_has_the_name_that_the_updater_looks_for_and_depends_on_what_it_loads(self):
        self.assertEqual(self.field("Package"), "velmora")
        names = {dependency.split()[0] for dependency in self.field("Depends").split(",")}
        self.assertLessEqual({"libqt6widgets6", "libsqlite3-0", "qt6-qpa-plugins", "fonts-roboto-unhinted"}, names)

    def test_debian_finds_no_fault_in_it_and_no_protection_missing(self):
        # Whatever the settings of the checker on this machine, which may hide tags or show more.
        report = subprocess.run(["lintian", "--no-cfg", "--display-info", "--fail-on", "error,warning", self.package],
                                capture_output=True, text=True)
        self.assertEqual(report.returncode, 0, report.stdout + report.stderr)
        self.assertEqual(re.findall(r"^I: \S+ hardening-.*", report.stdout, re.MULTILINE), [])

    def test_everybody_can_read_it_and_only_root_can_change_it(self):
        for line in run("dpkg-deb", "--contents", self.package).splitlines():
            self.assertRegex(line, r"^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--) root/root ")


if __name__ == "__main__":
    unittest.main()
