"""The phone link between real programs, on a network of their own: phone_link.py PATH-OF-VELMORA

Runs the application beside a private Avahi daemon. The phone is played by `velmora --link-selftest` and by programs
that share no code with it: avahi-browse finds the service and openssl delivers to it.
"""

import base64
import contextlib
import hmac
import json
import multiprocessing
import os
import pathlib
import socket
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time

SKIPPED = 77
NAMESPACE = ["unshare", "--map-root-user", "--net", "--mount", "--pid", "--fork", "--kill-child", "--mount-proc"]
BUS = """<busconfig><listen>unix:path=/run/bus</listen><policy context="default">
<allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy></busconfig>"""
NIGHT = {"day": "2025-06-02", "asleep": 25200, "stages": [], "source": "Watch"}


def until(what, condition, seconds=60):
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        assert time.monotonic() < deadline, f"waited in vain for {what}"
        time.sleep(0.1)
    return result


def output(*command, **options):
    return subprocess.run(command, stdout=subprocess.PIPE, text=True, timeout=120, **options).stdout


def start_network():
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
    subprocess.run(["mount", "-t", "tmpfs", "none", "/run"], check=True)
    # The daemon gives its folder to the user "avahi", and this namespace has one user only.
    for name, rest in ("passwd", "0:0::/:/bin/sh"), ("group", "0:"):
        pathlib.Path("/run", name).write_text(f"root:x:{rest}\navahi:x:{rest}\n")
        subprocess.run(["mount", "--bind", f"/run/{name}", f"/etc/{name}"], check=True)
    pathlib.Path("/run/bus.conf").write_text(BUS)
    pathlib.Path("/run/avahi.conf").write_text("[server]\nhost-name=computer\n")
    subprocess.Popen(["dbus-daemon", "--config-file=/run/bus.conf"])
    until("the system bus", pathlib.Path("/run/bus").exists)


def start_avahi():
    return subprocess.Popen(["avahi-daemon", "--no-drop-root", "--no-chroot", "--no-rlimits", "-f", "/run/avahi.conf"])


def advertised():
    """The ports of the services that avahi-browse sees, by name."""
    # Resolving, avahi-browse can wait without end for a service that was withdrawn while it looked: it is then asked
    # again.
    while True:
        try:
            lines = subprocess.run(["avahi-browse", "--parsable", "--resolve", "--terminate", "_velmora._tcp"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=20).stdout
            break
        except subprocess.TimeoutExpired:
            print("avahi-browse took too long, and is asked again", flush=True)
    return {fields[3]: int(fields[8]) for fields in (line.split(";") for line in lines.splitlines()) if fields[0] == "="}


def browsed():
    """The names of the services that avahi-browse sees, without resolving them."""
    lines = output("avahi-browse", "--parsable", "--terminate", "_velmora._tcp", stderr=subprocess.DEVNULL)
    return {fields[3] for fields in (line.split(";") for line in lines.splitlines()) if fields[0] == "+"}


def listening():
    return output("ss", "--no-header", "--listening", "--tcp").splitlines()


class Computer:
    def __init__(self, program, home, cloud):
        self.program = program
        self.data = home / ".local/share"
        self.environment = dict(os.environ, HOME=str(home), XDG_RUNTIME_DIR=str(home))
        settings = home / ".config/Tessary/Velmora.conf"
        home.mkdir(mode=0o700)
        settings.parent.mkdir(parents=True)
        # Every computer has the same identifier, as after copying a home folder.
        settings.write_text("[General]\nonboardingVersion=1\nphoneSummaryMac=0A1B2C3D-0000-4000-8000-000000000000\n"
                            f"[Configuration]\ncloudFolder={cloud}\n")

    def launch(self, log=None):
        return subprocess.Popen([self.program], env=self.environment, stderr=log)

    def self_test(self):
        return output(self.program, "--link-selftest", env=self.environment).splitlines()

    def query(self, sql):
        return sqlite3.connect(self.data / "Tessary/tessary.sqlite").execute(sql).fetchall()


def deliver_with_openssl(port, psk, packet):
    body = json.dumps(packet).encode()
    command = ["openssl", "s_client", "-quiet", "-connect", f"127.0.0.1:{port}", "-tls1_2",
               "-cipher", "PSK-AES128-GCM-SHA256", "-psk", psk.hex(), "-psk_identity", "velmora"]
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE) as phone:
        phone.stdin.write(struct.pack(">I", len(body)) + body)
        phone.stdin.flush()
        (length,) = struct.unpack(">I", phone.stdout.read(4))
        reply = json.loads(phone.stdout.read(length))
        phone.terminate()
    return reply


def try_delivering(port, psk, packet, seconds=10):
    """The reply, or None when the phone was kept out for so long."""
    body = json.dumps(packet).encode()
    command = ["openssl", "s_client", "-quiet", "-connect", f"127.0.0.1:{port}", "-tls1_2",
               "-cipher", "PSK-AES128-GCM-SHA256", "-psk", psk.hex(), "-psk_identity", "velmora"]
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as phone:
        patience = threading.Timer(seconds, phone.kill)
        patience.start()
        try:
            phone.stdin.write(struct.pack(">I", len(body)) + body)
            phone.stdin.flush()
            (length,) = struct.unpack(">I", phone.stdout.read(4))
            return json.loads(phone.stdout.read(length))
        except (OSError, struct.error, ValueError):
            return None
        finally:
            patience.cancel()
            phone.kill()


# Attempts a second in all, more than the floods that have kept phones out.
FLOOD_RATE = 10_000
FLOOD_BATCH = 50


def open_and_close(port, address, stop, share):
    """Its share of the flood, many at a time without waiting for any. A reset leaves no port of this address waiting
    to be used again."""
    while not stop.is_set():
        began = time.monotonic()
        peers = []
        with contextlib.suppress(OSError):
            for _ in range(FLOOD_BATCH):
                peer = socket.socket()
                peers.append(peer)
                peer.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                peer.bind((address, 0))
                peer.setblocking(False)
                peer.connect_ex(("127.0.0.1", port))
        for peer in peers:
            peer.close()
        time.sleep(max(0.0, FLOOD_BATCH / (FLOOD_RATE * share) - (time.monotonic() - began)))


def shake_slowly(port, address, stop, _):
    """Begins handshakes that it never finishes, and holds them until they are cut."""
    held = []
    while not stop.is_set():
        with contextlib.suppress(OSError):
            peer = socket.socket()
            peer.bind((address, 0))
            peer.settimeout(1)
            peer.connect(("127.0.0.1", port))
            peer.send(b"\x16\x03\x01")
            held.append(peer)
        held = held[-50:]
        time.sleep(0.01)


class Flood:
    """From loopback addresses that are not the phone's, which is 127.0.0.1."""

    def __init__(self, port, work, addresses, processes_each=1):
        self.stop = multiprocessing.Event()
        share = 1 / (len(addresses) * processes_each)
        self.processes = [multiprocessing.Process(target=work, args=(port, address, self.stop, share))
                          for address in addresses for _ in range(processes_each)]

    def __enter__(self):
        for process in self.processes:
            process.start()
        time.sleep(1)
        return self

    def __exit__(self, *_):
        self.stop.set()
        for process in self.processes:
            process.join()


def link_lines(log):
    return [line for line in log.read_text().splitlines() if "Velmora link: " in line]


def quit_normally(application):
    application.terminate()
    assert application.wait(timeout=60) == 0


def scenario(program, folder):
    start_network()
    avahi = start_avahi()
    cloud = folder / "cloud"
    desk, laptop, phone = (Computer(program, folder / name, cloud) for name in ("desk", "laptop", "phone"))

    print("Without a key no port is open", flush=True)
    application = desk.launch()
    until("the link to start", cloud.exists)
    time.sleep(1)
    assert listening() == []
    quit_normally(application)

    print("The phone makes the key, and finds the computer that then reads it", flush=True)
    command = [program, "--link-selftest"]
    log = folder / "desk.log"
    with subprocess.Popen(command, env=phone.environment, stdout=subprocess.PIPE, text=True) as search:
        first = search.stdout.readline().split()
        with log.open("w") as stderr:
            application = desk.launch(stderr)
        rest = search.stdout.read().splitlines()
    secret = base64.b64decode(json.loads((cloud / "link-v1.json").read_text())["fields"]["stages"])
    tag = hmac.digest(secret, b"tag", "sha256")[:6].hex()
    assert first == ["key", "created", tag], first
    assert rest[-2].startswith("mac 0A1B2C3D-0000-4 sharing true days 1 ") and rest[-1] == "TERMINAL OK", rest

    print("avahi-browse sees the service, and openssl delivers to it", flush=True)
    services = advertised()
    assert list(services) == [f"{tag}-0A1B2C3D"], services
    psk = hmac.digest(secret, b"psk", "sha256")
    reply = deliver_with_openssl(services[f"{tag}-0A1B2C3D"], psk, {"v": 1, "bodies": [NIGHT]})
    assert (reply["stored"], reply["sharing"], reply["days"][-1]["apps"]) == (1, True, []), reply
    assert desk.query("SELECT day, source FROM body_days") == [("2025-06-02", "Watch")]

    print("Eight connections that never start the handshake keep no phone out, and strangers fill no log", flush=True)
    port = services[f"{tag}-0A1B2C3D"]
    before = len(link_lines(log))
    idle = [socket.create_connection(("127.0.0.1", port)) for _ in range(8)]
    time.sleep(1)
    night = dict(NIGHT, day="2025-06-03")
    reply = deliver_with_openssl(port, psk, {"v": 1, "bodies": [night]})
    assert reply["stored"] == 1, reply
    # Cut long before the exchange's minute is up.
    for peer in idle:
        peer.settimeout(30)
        assert peer.recv(1) == b""
    # From an address of their own: so many so fast from the phone's would keep it out for a while.
    for stranger in range(1000):
        socket.create_connection(("127.0.0.1", port), source_address=("127.0.0.2", 0)).close()
        # Within the listening queue, or the kernel drops attempts and the client tries again a second later.
        if stranger % 25 == 0:
            time.sleep(0.05)
    assert deliver_with_openssl(port, psk, {"v": 1, "bodies": []})["stored"] == 0
    # One line for the first stranger that made way, and one for the first after the phone had got through.
    strangers = [line.split("Velmora link: ")[1] for line in link_lines(log)[before:]]
    assert strangers == ["Made way for a newer connection", "The handshake took too long"], strangers

    print("Floods of connections and slow handshakes from other addresses keep the phone out seldom, and not after",
          flush=True)
    floods = {"one address": (open_and_close, ["127.0.0.2"], 4),
              "38 addresses": (open_and_close, [f"127.0.0.{host}" for host in range(2, 40)], 1),
              "slow handshakes": (shake_slowly, [f"127.0.0.{host}" for host in range(2, 40)], 1)}
    for name, (work, addresses, processes_each) in floods.items():
        with Flood(port, work, addresses, processes_each):
            through = sum(try_delivering(port, psk, {"v": 1, "bodies": []}) is not None for _ in range(10))
        began = time.monotonic()
        reply = try_delivering(port, psk, {"v": 1, "bodies": []})
        after = time.monotonic() - began
        print(f"  {name}: the phone got through {through} times of 10, and after it in {after:.1f} s", flush=True)
        assert through >= 9 and reply is not None and after < 2, (name, through, after, link_lines(log)[-5:])

    print("A computer that starts without the daemon listens, and both are found once it is back", flush=True)
    avahi.terminate()
    avahi.wait()
    second = laptop.launch()
    until("a second listener", lambda: len(listening()) == 2)
    start_avahi()
    until("two services", lambda: len(advertised()) == 2)
    lines = phone.self_test()
    assert [line.split()[0] for line in lines] == ["key", "mac", "mac", "TERMINAL"] and lines[-1] == "TERMINAL OK", lines

    print("Quitting withdraws the service", flush=True)
    quit_normally(application)
    quit_normally(second)
    until("the services to go", lambda: not browsed())


def main():
    if os.getpid() == 1:
        # Whatever was started in here ends with this process.
        return scenario(sys.argv[1], pathlib.Path(sys.argv[2]))

    trial = subprocess.run([*NAMESPACE, "true"], stderr=subprocess.PIPE, text=True)
    if trial.returncode != 0:
        print("Skipped: this machine allows no network namespace:", trial.stderr.strip())
        return SKIPPED
    environment = {name: value for name, value in os.environ.items()
                   if name.endswith("SAN_OPTIONS") or name == "VELMORA_SANITIZERS"}
    environment.update(PATH=os.environ["PATH"] + ":/usr/sbin:/sbin", LANG="C.UTF-8", QT_QPA_PLATFORM="offscreen",
                       QT_FORCE_STDERR_LOGGING="1",
                       DBUS_SYSTEM_BUS_ADDRESS="unix:path=/run/bus", DBUS_SESSION_BUS_ADDRESS="unix:path=/run/no-bus")
    with tempfile.TemporaryDirectory() as folder:
        command = [*NAMESPACE, sys.executable, __file__, os.path.abspath(sys.argv[1]), folder]
        return subprocess.run(command, env=environment).returncode


if __name__ == "__main__":
    sys.exit(main())
