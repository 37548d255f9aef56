import Gio from 'gi://Gio';
import GLib from 'gi://GLib';

export {Reporter as default};

