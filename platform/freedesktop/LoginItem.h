#pragma once

#include <QString>

// Opening at login, through an autostart entry. "Hidden=true" in the entry is the person's refusal, whether it was
// made in Velmora's settings or in the desktop's.
class LoginItem {
public:
    // The entry of this user, for the running program.
    LoginItem();
    LoginItem(const QString& autostartFolder, QString program);

    bool isEnabled() const;

    // The person's switch. False when the entry could not be written.
    bool setEnabled(bool enabled) const;

    // At launch: makes the entry if there is none, and mends one whose program is gone. A refusal stays.
    void registerUnlessRefused() const;

private:
    QString m_path;
    QString m_program;
};
