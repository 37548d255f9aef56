"""Browsers that cannot be asked for their front tab, each with a profile of its own, showing loopback pages."""

from .web import serve

# A first run that shows no welcome, asks nothing and looks for no updates.
FIREFOX_PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.aboutwelcome.enabled": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "startup.homepage_welcome_url": "",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.enabled": False,
    "browser.sessionstore.resume_from_crash": False,
    "browser.tabs.warnOnClose": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
}


class Firefox:
    def __init__(self, session, *switches, language="en-US", profile="firefox", page="<title>{name}</title>A page"):
        """`language` is one of those whose language pack is installed; `switches` are given at every start."""
        self.session = session
        self.site = serve(session, lambda path, _: page.replace("{name}", path[1:]).encode())
        folder = session.home / profile
        folder.mkdir()
        preferences = {**FIREFOX_PREFERENCES, "intl.locale.requested": language}
        (folder / "user.js").write_text("".join(f'user_pref("{name}", {_javascript(value)});\n'
                                                for name, value in preferences.items()))
        self.command = ["firefox-esr", "--profile", str(folder), *switches]
        self.process = None

    def open(self, page, *switches):
        """Opens a window on a page whose title is `page`, in the running browser once there is one, and gives the
        page's address."""
        address = f"{self.site}/{page}"
        process = self.session.spawn(*self.command, *(switches or ["--new-window"] if self.process else switches),
                                     address)
        self.process = self.process or process
        return address


class GnomeWeb:
    def __init__(self, session, page="<title>{name}</title>A page"):
        self.session = session
        self.site = serve(session, lambda path, _: page.replace("{name}", path[1:]).encode())
        self.processes = []
        # Its web processes' sandbox leaves out a compositor's socket in a folder of another user's, as sway's is here.
        self.env = {"WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS": "1"} if "WAYLAND_DISPLAY" in session.env else {}

    def open(self, page, *switches):
        """Starts the browser on a page whose title is `page`; "--incognito-mode" starts an instance of its own, as
        its menu's "New Incognito Window" does."""
        address = f"{self.site}/{page}"
        self.processes.append(self.session.spawn("epiphany", "--new-window", *switches, address, env=self.env))
        return address


def _javascript(value):
    return ("true" if value else "false") if isinstance(value, bool) else f'"{value}"'
