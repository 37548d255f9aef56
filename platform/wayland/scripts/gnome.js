// Tells Velmora, and nobody else, which window is in front. It answers no questions and is silent while Velmora is
// not running.

const VELMORA = 'com.halvorn.tessary.Windows';

class Reporter {
    enable() {
        this._watch = Gio.bus_watch_name(Gio.BusType.SESSION, VELMORA, Gio.BusNameWatcherFlags.NONE,
            (bus, name, owner) => this._start(owner), () => this._stop());
    }

    disable() {
        Gio.bus_unwatch_name(this._watch);
        if (this._recipient)
            this._send('');
        this._stop();
    }

    _start(recipient) {
        this._stop();
        this._recipient = recipient;
        global.display.connectObject(
            'notify::focus-window', () => this._follow(global.display.focus_window),
            'restacked', () => this._report(), this);
        this._follow(global.display.focus_window);
    }

    _stop() {
        global.display.disconnectObject(this);
        this._front?.disconnectObject(this);
        this._front = this._recipient = this._sent = null;
    }

    _follow(window) {
        this._front?.disconnectObject(this);
        this._front = window;
        window?.connectObject('notify::title', () => this._report(), 'notify::wm-class', () => this._report(), this);
        this._report();
    }

    _report() {
        const window = this._front;
        const front = window && {
            id: String(window.get_id()),
            appID: window.get_wm_class(),
            title: window.get_title(),
            pid: window.get_pid(),
        };
        const open = global.display.list_all_windows().filter(each => !each.is_skip_taskbar());
        this._send(JSON.stringify({front: front ?? undefined, open: open.map(each => each.get_wm_class() ?? '')}));
    }

    _send(report) {
        if (report === this._sent)
            return;
        this._sent = report;
        Gio.DBus.session.call(this._recipient, '/Windows', VELMORA, 'Report', new GLib.Variant('(s)', [report]), null,
            Gio.DBusCallFlags.NO_AUTO_START, -1, null, null);
    }
}
