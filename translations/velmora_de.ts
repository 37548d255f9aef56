<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>Velmora</name>
    <message>
      <source>%1$@ to %2$@</source>
      <translation>%1$@ bis %2$@</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ less than usual.</source>
      <translation>Auf %1$@ entfielen %2$@ weniger als sonst.</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ more than usual.</source>
      <translation>Auf %1$@ entfielen %2$@ mehr als sonst.</translation>
    </message>
    <message>
      <source>%1$d more under a minute, %2$@ in all</source>
      <translation>%1$d weitere unter einer Minute, insgesamt %2$@</translation>
    </message>
    <message>
      <source>%@ %@</source>
      <translation>%@ %@</translation>
    </message>
    <message>
      <source>%@ a day</source>
      <translation>%@ pro Tag</translation>
    </message>
    <message>
      <source>%@ asleep</source>
      <translation>%@ Schlaf</translation>
    </message>
    <message>
      <source>%@ in hidden apps</source>
      <translation>%@ in ausgeblendeten Apps</translation>
    </message>
    <message>
      <source>%@ is hidden.</source>
      <translation>%@ ist ausgeblendet.</translation>
    </message>
    <message>
      <source>%@ is shown again.</source>
      <translation>%@ wird wieder angezeigt.</translation>
    </message>
    <message>
      <source>%@ less</source>
      <translation>%@ weniger</translation>
    </message>
    <message>
      <source>%@ less than usual</source>
      <translation>%@ weniger als sonst</translation>
    </message>
    <message>
      <source>%@ more</source>
      <translation>%@ mehr</translation>
    </message>
    <message>
      <source>%@ more than usual</source>
      <translation>%@ mehr als sonst</translation>
    </message>
    <message>
      <source>%@ moving</source>
      <translation>%@ Bewegung</translation>
    </message>
    <message>
      <source>%@ of %@ at the Mac</source>
      <translation>%@ von %@ am Computer</translation>
    </message>
    <message>
      <source>%@ of waking hours</source>
      <translation>%@ der Wachzeit</translation>
    </message>
    <message>
      <source>%@ off screen</source>
      <translation>%@ ohne Bildschirm</translation>
    </message>
    <message>
      <source>%@ on screens</source>
      <translation>%@ am Bildschirm</translation>
    </message>
    <message>
      <source>%@ steps</source>
      <translation>%@ Schritte</translation>
    </message>
    <message>
      <source>%@, %@.</source>
      <translation>%@ %@.</translation>
    </message>
    <message>
      <source>%@: %@ less a day than %@</source>
      <translation>%@: täglich %@ weniger als im %@</translation>
    </message>
    <message>
      <source>%@: %@ more a day than %@</source>
      <translation>%@: täglich %@ mehr als im %@</translation>
    </message>
    <message numerus="yes">
      <source>%d apps</source>
      <translation>
        <numerusform>%d App</numerusform>
        <numerusform>%d Apps</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d apps on your other devices</source>
      <translation>
        <numerusform>%d App auf deinen anderen Geräten</numerusform>
        <numerusform>%d Apps auf deinen anderen Geräten</numerusform>
      </translation>
    </message>
    <message>
      <source>%d days %@</source>
      <translation>%d Tage %@</translation>
    </message>
    <message>
      <source>%d days with no screen records on this Mac are left out.</source>
      <translation>%d Tage ohne Aufzeichnungen auf diesem Computer sind nicht mitgezählt.</translation>
    </message>
    <message>
      <source>%d min</source>
      <translation>%d Min.</translation>
    </message>
    <message numerus="yes">
      <source>%d moments, point at the strip to see each one</source>
      <translation>
        <numerusform>%d Moment, zeige auf den Streifen, um ihn zu sehen</numerusform>
        <numerusform>%d Momente, zeige auf den Streifen, um sie zu sehen</numerusform>
      </translation>
    </message>
    <message>
      <source>%d more</source>
      <translation>%d weitere</translation>
    </message>
    <message>
      <source>%d nights %@</source>
      <translation>%d Nächte %@</translation>
    </message>
    <message numerus="yes">
      <source>%d results</source>
      <translation>
        <numerusform>%d Ergebnis</numerusform>
        <numerusform>%d Ergebnisse</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d sites</source>
      <translation>
        <numerusform>%d Website</numerusform>
        <numerusform>%d Websites</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d sites, %d hours of past browser time, put back where they belong.</source>
      <translation>
        <numerusform>%d Website und %d Std. frühere Browserzeit zugeordnet.</numerusform>
        <numerusform>%d Websites und %d Std. frühere Browserzeit zugeordnet.</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d stretches</source>
      <translation>
        <numerusform>%d Phase</numerusform>
        <numerusform>%d Phasen</numerusform>
      </translation>
    </message>
    <message>
      <source>%d switches</source>
      <translation>%d Wechsel</translation>
    </message>
    <message>
      <source>%d%% of this time</source>
      <translation>%d %% dieser Zeit</translation>
    </message>
    <message>
      <source>%lld</source>
      <translation>%lld</translation>
    </message>
    <message>
      <source>, </source>
      <translation>, </translation>
    </message>
    <message>
      <source>1 day %@</source>
      <translation>1 Tag %@</translation>
    </message>
    <message>
      <source>1 day with no screen records on this Mac is left out.</source>
      <translation>1 Tag ohne Aufzeichnungen auf diesem Computer ist nicht mitgezählt.</translation>
    </message>
    <message>
      <source>1 night %@</source>
      <translation>1 Nacht %@</translation>
    </message>
    <message>
      <source>&lt;1 min</source>
      <translation>&lt;1 Min.</translation>
    </message>
    <message>
      <source>A day much like your usual one.</source>
      <translation>Ein Tag fast wie jeder andere.</translation>
    </message>
    <message>
      <source>A fall of sand is a day, its pile the total</source>
      <translation>Ein Sandstrahl ist ein Tag, sein Haufen die Summe</translation>
    </message>
    <message>
      <source>A moon is a day, fuller with more screen time</source>
      <translation>Ein Mond ist ein Tag, je mehr Bildschirmzeit, desto voller</translation>
    </message>
    <message>
      <source>A quiet day on this Mac.</source>
      <translation>Ein ruhiger Tag an diesem Computer.</translation>
    </message>
    <message>
      <source>A ridge is a day</source>
      <translation>Ein Grat ist ein Tag</translation>
    </message>
    <message>
      <source>A ring is a day</source>
      <translation>Ein Ring ist ein Tag</translation>
    </message>
    <message>
      <source>A usual day: %@.</source>
      <translation>Ein typischer Tag: %@.</translation>
    </message>
    <message>
      <source>A wave is a day</source>
      <translation>Eine Welle ist ein Tag</translation>
    </message>
    <message>
      <source>About %1$@ a day, mostly %2$@–%3$@</source>
      <translation>Etwa %1$@ am Tag, meist %2$@–%3$@</translation>
    </message>
    <message>
      <source>About %@ a day, spread through the day</source>
      <translation>Etwa %@ am Tag, über den Tag verteilt</translation>
    </message>
    <message>
      <source>about the same</source>
      <translation>etwa gleich</translation>
    </message>
    <message>
      <source>About Velmora</source>
      <translation>Über Velmora</translation>
    </message>
    <message>
      <source>active</source>
      <translation>aktiv</translation>
    </message>
    <message>
      <source>Adult sites</source>
      <translation>Websites für Erwachsene</translation>
    </message>
    <message>
      <source>after 7 hours or more</source>
      <translation>nach 7 Stunden oder mehr</translation>
    </message>
    <message>
      <source>After nights under 6½ hours of sleep</source>
      <translation>Nach Nächten mit weniger als 6½ Stunden Schlaf</translation>
    </message>
    <message>
      <source>after short nights</source>
      <translation>nach kurzen Nächten</translation>
    </message>
    <message>
      <source>After three days of screens, Velmora starts comparing each day with your usual one.</source>
      <translation>Nach drei Tagen am Bildschirm vergleicht Velmora jeden Tag mit deinem üblichen.</translation>
    </message>
    <message>
      <source>AI</source>
      <translation>KI</translation>
    </message>
    <message>
      <source>AI and learning</source>
      <translation>KI und Lernen</translation>
    </message>
    <message>
      <source>Alipay</source>
      <translation>Alipay</translation>
    </message>
    <message>
      <source>Allow %@…</source>
      <translation>%@ erlauben…</translation>
    </message>
    <message>
      <source>Allow Full Disk Access in Settings › Sources so Velmora can read your last four weeks, and patterns appear right away.</source>
      <translation>Lass Velmora unter Einstellungen › Quellen den Nutzungsverlauf deines Macs lesen, dann erscheinen Muster sofort.</translation>
    </message>
    <message>
      <source>Allow Full Disk Access to see your other devices.</source>
      <translation>Lass Velmora den Nutzungsverlauf deines Macs lesen, um deine anderen Geräte zu sehen.</translation>
    </message>
    <message>
      <source>Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out.</source>
      <translation>Erlaube Velmora, die Adresse des aktiven Tabs zu lesen, und starte dann deinen Browser neu. Private Fenster bleiben außen vor.</translation>
    </message>
    <message>
      <source>Allow…</source>
      <translation>Erlauben…</translation>
    </message>
    <message>
      <source>Almost there. Log out and back in, and recording starts.</source>
      <translation>Fast geschafft. Melde dich ab und wieder an, dann beginnt die Aufzeichnung.</translation>
    </message>
    <message>
      <source>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</source>
      <translation>Fast geschafft. Starte %@ neu, dann erkennt Velmora die aktive Website.</translation>
    </message>
    <message>
      <source>An arc is a day</source>
      <translation>Ein Bogen ist ein Tag</translation>
    </message>
    <message>
      <source>Anonymous usage statistics</source>
      <translation>Anonyme Nutzungsstatistik</translation>
    </message>
    <message>
      <source>Another Mac is off at first: if you control it from this one, its time would count twice.</source>
      <translation>Ein Mac ist zunächst aus: Steuerst du ihn von diesem Computer, würde seine Zeit doppelt zählen.</translation>
    </message>
    <message>
      <source>App Store</source>
      <translation>App Store</translation>
    </message>
    <message>
      <source>App Store Connect</source>
      <translation>App Store Connect</translation>
    </message>
    <message>
      <source>App switches per hour</source>
      <translation>App-Wechsel pro Stunde</translation>
    </message>
    <message>
      <source>Apple Pay</source>
      <translation>Apple Pay</translation>
    </message>
    <message>
      <source>Apps</source>
      <translation>Apps</translation>
    </message>
    <message>
      <source>Apps and windows</source>
      <translation>Apps und Fenster</translation>
    </message>
    <message>
      <source>Apps show up here as you use this Mac.</source>
      <translation>Apps erscheinen hier, während du diesen Computer nutzt.</translation>
    </message>
    <message>
      <source>Apps you use most</source>
      <translation>Meistgenutzte Apps</translation>
    </message>
    <message>
      <source>Apps, websites, pages and the sleep and heart data on this Mac go away and can't be brought back. Your settings stay. Data in Apple Health on your iPhone is not touched.</source>
      <translation>Apps, Websites, Seiten sowie Schlaf- und Herzdaten auf diesem Computer werden unwiderruflich gelöscht. Deine Einstellungen bleiben erhalten, außer selbst gewählten Kategorien. Die Daten in Apple Health auf deinem iPhone bleiben unberührt.</translation>
    </message>
    <message>
      <source>Asleep</source>
      <translation>Schlaf</translation>
    </message>
    <message>
      <source>Asleep %@ earlier than in %@</source>
      <translation>%@ früher eingeschlafen als im %@</translation>
    </message>
    <message>
      <source>Asleep %@ later than in %@</source>
      <translation>%@ später eingeschlafen als im %@</translation>
    </message>
    <message>
      <source>Asleep, a night</source>
      <translation>Schlaf pro Nacht</translation>
    </message>
    <message>
      <source>at or above it</source>
      <translation>mit üblicher oder höherer</translation>
    </message>
    <message>
      <source>Away from screens</source>
      <translation>Ohne Bildschirm</translation>
    </message>
    <message>
      <source>Away from screens %@ to %@.</source>
      <translation>Von %@ bis %@ ohne Bildschirm.</translation>
    </message>
    <message>
      <source>Back %1$d times, %2$@ to %3$@</source>
      <translation>%1$d-mal, %2$@ bis %3$@</translation>
    </message>
    <message>
      <source>Bilibili</source>
      <translation>Bilibili</translation>
    </message>
    <message>
      <source>Books</source>
      <translation>Bücher</translation>
    </message>
    <message>
      <source>Bring It In</source>
      <translation>Importieren</translation>
    </message>
    <message>
      <source>Brought in. Your days go back to %@.</source>
      <translation>Importiert. Deine Tage reichen bis zum %@ zurück.</translation>
    </message>
    <message>
      <source>Browsers</source>
      <translation>Browser</translation>
    </message>
    <message>
      <source>Caixin</source>
      <translation>Caixin</translation>
    </message>
    <message>
      <source>Calendar</source>
      <translation>Kalender</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>Kamera</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Abbrechen</translation>
    </message>
    <message>
      <source>Change how your day looks</source>
      <translation>Den Look deines Tages ändern</translation>
    </message>
    <message>
      <source>Chat and life</source>
      <translation>Chat und Alltag</translation>
    </message>
    <message>
      <source>ChatGPT</source>
      <translation>ChatGPT</translation>
    </message>
    <message>
      <source>Check for Updates…</source>
      <translation>Nach Updates suchen…</translation>
    </message>
    <message>
      <source>Checking for updates…</source>
      <translation>Updates werden gesucht…</translation>
    </message>
    <message>
      <source>Chrome</source>
      <translation>Chrome</translation>
    </message>
    <message>
      <source>Claude</source>
      <translation>Claude</translation>
    </message>
    <message>
      <source>Click one to see every window and page in it</source>
      <translation>Klicke auf eine, um alle Fenster und Seiten zu sehen</translation>
    </message>
    <message>
      <source>clicks</source>
      <translation>Klicks</translation>
    </message>
    <message>
      <source>Compared with your last 14 days</source>
      <translation>Verglichen mit deinen letzten 14 Tagen</translation>
    </message>
    <message>
      <source>Contact Us</source>
      <translation>Kontakt</translation>
    </message>
    <message>
      <source>Continue</source>
      <translation>Weiter</translation>
    </message>
    <message>
      <source>Copied</source>
      <translation>Kopiert</translation>
    </message>
    <message>
      <source>Copy Address</source>
      <translation>Adresse kopieren</translation>
    </message>
    <message>
      <source>Copy the diagnostic ID</source>
      <translation>Diagnose-ID kopieren</translation>
    </message>
    <message>
      <source>Couldn't save: %@</source>
      <translation>Speichern fehlgeschlagen: %@</translation>
    </message>
    <message>
      <source>Counted by site in Websites</source>
      <translation>Nach Website</translation>
    </message>
    <message>
      <source>Data folder</source>
      <translation>Datenordner</translation>
    </message>
    <message>
      <source>Dating sites</source>
      <translation>Dating-Websites</translation>
    </message>
    <message>
      <source>Day</source>
      <translation>Tag</translation>
    </message>
    <message>
      <source>Day %1$d of %2$@</source>
      <translation>Tag %1$d des Jahres %2$@</translation>
    </message>
    <message>
      <source>Days</source>
      <translation>Tage</translation>
    </message>
    <message>
      <source>Days recorded</source>
      <translation>Erfasste Tage</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Löschen</translation>
    </message>
    <message>
      <source>Delete All Data</source>
      <translation>Alle Daten löschen</translation>
    </message>
    <message>
      <source>Delete All Data…</source>
      <translation>Alle Daten löschen…</translation>
    </message>
    <message>
      <source>Delete everything Velmora has recorded?</source>
      <translation>Alle Aufzeichnungen von Velmora löschen?</translation>
    </message>
    <message>
      <source>Desert</source>
      <translation>Wüste</translation>
    </message>
    <message>
      <source>Details to Keep</source>
      <translation>Gespeicherte Details</translation>
    </message>
    <message>
      <source>Devices</source>
      <translation>Geräte</translation>
    </message>
    <message>
      <source>Diagnostic ID</source>
      <translation>Diagnose-ID</translation>
    </message>
    <message>
      <source>DiDi</source>
      <translation>DiDi</translation>
    </message>
    <message>
      <source>done by then</source>
      <translation>vorher fertig</translation>
    </message>
    <message>
      <source>Douyin</source>
      <translation>Douyin</translation>
    </message>
    <message>
      <source>Drag across to look at part of it</source>
      <translation>Ziehe, um einen Ausschnitt zu sehen</translation>
    </message>
    <message>
      <source>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this Mac.</source>
      <translation>Form, Summen und ein Satz zu jedem Tag gehen über dein WLAN direkt an Velmora auf deinem iPhone. Namen von Apps und Websites nur, wenn du das einschaltest. Fenstertitel und Webadressen verlassen diesen Computer nie.</translation>
    </message>
    <message>
      <source>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</source>
      <translation>Jedes vergleicht zwei Arten deiner eigenen Tage. Das sind keine Ratschläge, nur das, was deine Tage zeigen.</translation>
    </message>
    <message>
      <source>Each time you sit down at this Mac for five minutes or more shows up here.</source>
      <translation>Sobald du fünf Minuten oder länger an diesem Computer sitzt, erscheint das hier.</translation>
    </message>
    <message>
      <source>Edge</source>
      <translation>Edge</translation>
    </message>
    <message>
      <source>Everyday services</source>
      <translation>Alltag</translation>
    </message>
    <message>
      <source>Everything stays on this Mac.</source>
      <translation>Alles bleibt auf diesem Computer.</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Exportieren</translation>
    </message>
    <message>
      <source>Export as CSV…</source>
      <translation>Als CSV exportieren…</translation>
    </message>
    <message>
      <source>Finish Setting Up…</source>
      <translation>Einrichtung abschließen…</translation>
    </message>
    <message>
      <source>First seen</source>
      <translation>Zuerst</translation>
    </message>
    <message>
      <source>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</source>
      <translation>Für diese Websites speichert Velmora nur die Dauer unter einem Namen deiner Wahl, ohne Adresse und Seitentitel. Das Einschalten einer Art ändert auch bisherige Aufzeichnungen. Das Aufheben gilt nur für künftige Besuche.</translation>
    </message>
    <message>
      <source>Forest</source>
      <translation>Wald</translation>
    </message>
    <message>
      <source>from first to last</source>
      <translation>Gesamtdauer</translation>
    </message>
    <message>
      <source>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</source>
      <translation>Diese Website wird ab jetzt unter einem Namen deiner Wahl aufgezeichnet, ohne Adresse und Seitentitel. Auch bisherige Aufzeichnungen werden unwiderruflich geändert.</translation>
    </message>
    <message>
      <source>Gambling and betting sites</source>
      <translation>Glücksspiel- und Wett-Websites</translation>
    </message>
    <message>
      <source>Games and fun</source>
      <translation>Spiel und Spaß</translation>
    </message>
    <message>
      <source>General</source>
      <translation>Allgemein</translation>
    </message>
    <message>
      <source>Get the iPhone App</source>
      <translation>iPhone-App laden</translation>
    </message>
    <message>
      <source>Give your account permission to read %@ and everything in it.</source>
      <translation>Gib deinem Benutzerkonto Leserechte für %@ und alles darin.</translation>
    </message>
    <message>
      <source>Gmail</source>
      <translation>Gmail</translation>
    </message>
    <message>
      <source>Health</source>
      <translation>Health</translation>
    </message>
    <message>
      <source>Hidden</source>
      <translation>Ausgeblendet</translation>
    </message>
    <message>
      <source>Hidden Apps</source>
      <translation>Ausgeblendete Apps</translation>
    </message>
    <message>
      <source>Hidden Websites</source>
      <translation>Ausgeblendete Websites</translation>
    </message>
    <message>
      <source>Hide</source>
      <translation>Ausblenden</translation>
    </message>
    <message>
      <source>Hide a website</source>
      <translation>Website ausblenden</translation>
    </message>
    <message>
      <source>Hide an App…</source>
      <translation>App ausblenden…</translation>
    </message>
    <message>
      <source>Hide This App</source>
      <translation>App ausblenden</translation>
    </message>
    <message>
      <source>Hide This Site</source>
      <translation>Website ausblenden</translation>
    </message>
    <message>
      <source>How last week's time by type compared with the week before.</source>
      <translation>Die Zeit der letzten Woche nach Kategorie, verglichen mit der Vorwoche.</translation>
    </message>
    <message>
      <source>HRV</source>
      <translation>HRV</translation>
    </message>
    <message>
      <source>In these %1$d days, you were on screens most around %2$@.</source>
      <translation>In diesen %1$d Tagen warst du gegen %2$@ am meisten am Bildschirm.</translation>
    </message>
    <message>
      <source>Include top apps and websites</source>
      <translation>Meistgenutzte Apps und Websites mitsenden</translation>
    </message>
    <message>
      <source>Instagram</source>
      <translation>Instagram</translation>
    </message>
    <message>
      <source>Install and Reopen</source>
      <translation>Installieren und neu öffnen</translation>
    </message>
    <message>
      <source>Installing Velmora %@…</source>
      <translation>Velmora %@ wird installiert…</translation>
    </message>
    <message>
      <source>iPad</source>
      <translation>iPad</translation>
    </message>
    <message>
      <source>iPhone</source>
      <translation>iPhone</translation>
    </message>
    <message>
      <source>It needs an administrator's permission.</source>
      <translation>Dafür sind Administratorrechte nötig.</translation>
    </message>
    <message>
      <source>Keep only the time on %@?</source>
      <translation>Für %@ nur die Zeit speichern?</translation>
    </message>
    <message>
      <source>Keep Time Only</source>
      <translation>Nur Zeit speichern</translation>
    </message>
    <message>
      <source>Keep Time Only…</source>
      <translation>Nur Zeit speichern…</translation>
    </message>
    <message>
      <source>Keep Velmora up to date</source>
      <translation>Velmora aktuell halten</translation>
    </message>
    <message>
      <source>Kept on this Mac only</source>
      <translation>Nur auf diesem Computer gespeichert</translation>
    </message>
    <message>
      <source>keystrokes</source>
      <translation>Anschläge</translation>
    </message>
    <message>
      <source>Kindle</source>
      <translation>Kindle</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Sprache</translation>
    </message>
    <message>
      <source>Lark</source>
      <translation>Lark</translation>
    </message>
    <message>
      <source>Last screen at %@.</source>
      <translation>Zuletzt um %@ am Bildschirm.</translation>
    </message>
    <message>
      <source>Last seen</source>
      <translation>Zuletzt</translation>
    </message>
    <message>
      <source>Last seen %@</source>
      <translation>Zuletzt gesehen: %@</translation>
    </message>
    <message>
      <source>Last week</source>
      <translation>Letzte Woche</translation>
    </message>
    <message>
      <source>Last week in a few lines, each Monday</source>
      <translation>Jeden Montag: die letzte Woche in Kürze</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ less than the week before.</source>
      <translation>Letzte Woche: %1$@ am Bildschirm, %2$@ weniger als in der Vorwoche.</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ more than the week before.</source>
      <translation>Letzte Woche: %1$@ am Bildschirm, %2$@ mehr als in der Vorwoche.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens, about the same as the week before.</source>
      <translation>Letzte Woche: %@ am Bildschirm, etwa so viel wie in der Vorwoche.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens.</source>
      <translation>Letzte Woche: %@ am Bildschirm.</translation>
    </message>
    <message>
      <source>Later</source>
      <translation>Später</translation>
    </message>
    <message>
      <source>Learning</source>
      <translation>Lernen</translation>
    </message>
    <message>
      <source>Look</source>
      <translation>Look</translation>
    </message>
    <message>
      <source>Mac</source>
      <translation>Computer</translation>
    </message>
    <message>
      <source>macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full Disk Access to read them.</source>
      <translation>Der von deinem Mac übernommene Nutzungsverlauf zeigt, welche Apps dort und auf deinem iPhone offen waren. Velmora braucht Leserechte für seinen Ordner.</translation>
    </message>
    <message>
      <source>Mail</source>
      <translation>Mail</translation>
    </message>
    <message>
      <source>Mail and chat</source>
      <translation>Mail und Chat</translation>
    </message>
    <message>
      <source>Maps</source>
      <translation>Karten</translation>
    </message>
    <message>
      <source>Meituan</source>
      <translation>Meituan</translation>
    </message>
    <message>
      <source>Menu</source>
      <translation>Menü</translation>
    </message>
    <message>
      <source>Messages</source>
      <translation>Nachrichten</translation>
    </message>
    <message>
      <source>midnight</source>
      <translation>Mitternacht</translation>
    </message>
    <message>
      <source>Money</source>
      <translation>Finanzen</translation>
    </message>
    <message>
      <source>Month</source>
      <translation>Monat</translation>
    </message>
    <message>
      <source>Moon</source>
      <translation>Mond</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.</source>
      <translation>Das meiste entfiel auf %1$@ (%2$d %%), gefolgt von %3$@ mit etwa %4$@ am Tag.</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%).</source>
      <translation>Das meiste entfiel auf %1$@ (%2$d %%).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</source>
      <translation>Die meiste Bildschirmzeit entfiel auf %1$@ (%2$@), gefolgt von %3$@ (%4$@).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@).</source>
      <translation>Die meiste Bildschirmzeit entfiel auf %1$@ (%2$@).</translation>
    </message>
    <message>
      <source>Most of your long making stretches happen between %@ and %@.</source>
      <translation>Deine langen Schaffensphasen liegen meist zwischen %@ und %@.</translation>
    </message>
    <message>
      <source>Mountain</source>
      <translation>Berge</translation>
    </message>
    <message>
      <source>Moved most: %@.</source>
      <translation>Größte Änderungen: %@.</translation>
    </message>
    <message>
      <source>Moving</source>
      <translation>Bewegung</translation>
    </message>
    <message>
      <source>Music</source>
      <translation>Musik</translation>
    </message>
    <message>
      <source>My sites</source>
      <translation>Eigene Websites</translation>
    </message>
    <message>
      <source>Name to show, like Break</source>
      <translation>Anzeigename, z. B. Pause</translation>
    </message>
    <message>
      <source>Netflix</source>
      <translation>Netflix</translation>
    </message>
    <message>
      <source>never</source>
      <translation>nie</translation>
    </message>
    <message>
      <source>New versions download in the background and install while you are away from your Mac.</source>
      <translation>Neue Versionen werden im Hintergrund geladen und installiert, während du nicht am Computer bist. Ist dafür ein Passwort nötig, warten sie im Velmora-Menü.</translation>
    </message>
    <message>
      <source>News</source>
      <translation>News</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Weiter</translation>
    </message>
    <message>
      <source>Next Month</source>
      <translation>Nächster Monat</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ less.</source>
      <translation>Läuft in der letzten halben Stunde vorm Einschlafen noch ein Bildschirm, schläfst du %@ weniger.</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ more.</source>
      <translation>Läuft in der letzten halben Stunde vorm Einschlafen noch ein Bildschirm, schläfst du %@ mehr.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ less.</source>
      <translation>Bist du nach %@ noch am Bildschirm, schläfst du %@ weniger.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ more.</source>
      <translation>Bist du nach %@ noch am Bildschirm, schläfst du %@ mehr.</translation>
    </message>
    <message>
      <source>No other apps are open</source>
      <translation>Keine anderen Apps geöffnet</translation>
    </message>
    <message>
      <source>No other devices</source>
      <translation>Keine anderen Geräte</translation>
    </message>
    <message>
      <source>No other devices yet. Devices signed in to the same Apple Account show up here.</source>
      <translation>Noch keine anderen Geräte. Sie erscheinen hier, wenn du den Nutzungsverlauf eines Macs auf diesen Computer kopierst.</translation>
    </message>
    <message>
      <source>No patterns yet</source>
      <translation>Noch keine Muster</translation>
    </message>
    <message>
      <source>No results</source>
      <translation>Keine Ergebnisse</translation>
    </message>
    <message>
      <source>No stretches this day</source>
      <translation>Keine Phasen an diesem Tag</translation>
    </message>
    <message>
      <source>No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.</source>
      <translation>Kein unterstützter Browser gefunden. Chrome, Chromium, Edge, Brave und Vivaldi funktionieren.</translation>
    </message>
    <message>
      <source>No websites yet</source>
      <translation>Noch keine Websites</translation>
    </message>
    <message>
      <source>None yet. Right-click a site in Websites and choose Keep Time Only.</source>
      <translation>Noch keine. Klicke unter Websites mit rechts auf eine Website und wähle „Nur Zeit speichern“.</translation>
    </message>
    <message>
      <source>noon</source>
      <translation>12:00</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notizen</translation>
    </message>
    <message>
      <source>Nothing recorded</source>
      <translation>Nichts aufgezeichnet</translation>
    </message>
    <message>
      <source>Nothing recorded this day.</source>
      <translation>An diesem Tag wurde nichts aufgezeichnet.</translation>
    </message>
    <message>
      <source>Nothing this month yet</source>
      <translation>Noch nichts in diesem Monat</translation>
    </message>
    <message>
      <source>Nothing was deleted</source>
      <translation>Es wurde nichts gelöscht</translation>
    </message>
    <message>
      <source>Off screen</source>
      <translation>Ohne Bildschirm</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>On</source>
      <translation>Ein</translation>
    </message>
    <message>
      <source>On %1$d of %2$d days, about %3$@ a day</source>
      <translation>%1$d von %2$d Tagen, Ø %3$@</translation>
    </message>
    <message>
      <source>On a screen now.</source>
      <translation>Gerade am Bildschirm.</translation>
    </message>
    <message>
      <source>on a screen past %@</source>
      <translation>nach %@ am Bildschirm</translation>
    </message>
    <message>
      <source>On days with more than %@ on your iPhone</source>
      <translation>An Tagen mit mehr als %@ am iPhone</translation>
    </message>
    <message>
      <source>On days you walk more than %@ steps</source>
      <translation>An Tagen mit mehr als %@ Schritten</translation>
    </message>
    <message>
      <source>On days you work out</source>
      <translation>An Tagen mit Training</translation>
    </message>
    <message>
      <source>On mornings your HRV is below your usual %d ms</source>
      <translation>An Tagen mit einer HRV unter deinen üblichen %d ms</translation>
    </message>
    <message>
      <source>On screens</source>
      <translation>Am Bildschirm</translation>
    </message>
    <message>
      <source>On screens in %d stretches, %@ in all.</source>
      <translation>In %d Phasen insgesamt %@ am Bildschirm.</translation>
    </message>
    <message>
      <source>On screens in one long stretch, %@ in all.</source>
      <translation>Insgesamt %@ am Stück am Bildschirm.</translation>
    </message>
    <message>
      <source>on screens since %@</source>
      <translation>am Bildschirm seit dem %@</translation>
    </message>
    <message>
      <source>On screens, a day</source>
      <translation>Bildschirm pro Tag</translation>
    </message>
    <message>
      <source>On the Mac</source>
      <translation>Am Computer</translation>
    </message>
    <message>
      <source>One mark is a day</source>
      <translation>Ein Strich ist ein Tag</translation>
    </message>
    <message>
      <source>Open Page</source>
      <translation>Seite öffnen</translation>
    </message>
    <message>
      <source>Open Settings…</source>
      <translation>Zugriff einrichten…</translation>
    </message>
    <message>
      <source>Open Tracking Settings…</source>
      <translation>Erfassung einstellen…</translation>
    </message>
    <message>
      <source>Open Velmora</source>
      <translation>Velmora öffnen</translation>
    </message>
    <message>
      <source>Open Velmora when you log in</source>
      <translation>Velmora bei der Anmeldung öffnen</translation>
    </message>
    <message>
      <source>Open Velmora…</source>
      <translation>Velmora öffnen…</translation>
    </message>
    <message>
      <source>Open Website</source>
      <translation>Website öffnen</translation>
    </message>
    <message>
      <source>Open your browser to finish.</source>
      <translation>Öffne zum Abschluss deinen Browser.</translation>
    </message>
    <message>
      <source>Opens a menu.</source>
      <translation>Öffnet ein Menü.</translation>
    </message>
    <message>
      <source>Optional</source>
      <translation>Optional</translation>
    </message>
    <message>
      <source>Other Devices</source>
      <translation>Andere Geräte</translation>
    </message>
    <message>
      <source>Other Mac</source>
      <translation>Mac</translation>
    </message>
    <message>
      <source>Out moving at %@.</source>
      <translation>Um %@ in Bewegung.</translation>
    </message>
    <message>
      <source>Overview</source>
      <translation>Übersicht</translation>
    </message>
    <message>
      <source>Page titles and addresses</source>
      <translation>Seitentitel und Adressen</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Seiten</translation>
    </message>
    <message>
      <source>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</source>
      <translation>Seiten einer ausgeblendeten Website und ihrer Subdomains zählen nur als Zeit im Browser.</translation>
    </message>
    <message>
      <source>Pattern</source>
      <translation>Muster</translation>
    </message>
    <message>
      <source>Patterns</source>
      <translation>Muster</translation>
    </message>
    <message>
      <source>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</source>
      <translation>Muster erscheinen nach %d Tagen mit Bildschirm- und Schlafdaten. Leb einfach wie immer.</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pausieren</translation>
    </message>
    <message>
      <source>Pause 1 Hour</source>
      <translation>1 Stunde Pause</translation>
    </message>
    <message>
      <source>Pause for 1 Hour</source>
      <translation>Für 1 Stunde pausieren</translation>
    </message>
    <message>
      <source>Pause Recording</source>
      <translation>Aufzeichnung pausieren</translation>
    </message>
    <message>
      <source>Pause Until Tomorrow</source>
      <translation>Bis morgen pausieren</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>Pausiert</translation>
    </message>
    <message>
      <source>Paused until %@</source>
      <translation>Pausiert bis %@</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>Telefon</translation>
    </message>
    <message>
      <source>Phone call</source>
      <translation>Anruf</translation>
    </message>
    <message>
      <source>Photos</source>
      <translation>Fotos</translation>
    </message>
    <message>
      <source>Pick how your day looks</source>
      <translation>Wähle den Look deines Tages</translation>
    </message>
    <message>
      <source>Podcasts</source>
      <translation>Podcasts</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>Zurück</translation>
    </message>
    <message>
      <source>Previous Month</source>
      <translation>Vorheriger Monat</translation>
    </message>
    <message>
      <source>Privacy</source>
      <translation>Datenschutz</translation>
    </message>
    <message>
      <source>Privacy Policy</source>
      <translation>Datenschutzerklärung</translation>
    </message>
    <message>
      <source>Private browsing</source>
      <translation>Privates Surfen</translation>
    </message>
    <message>
      <source>Putting your days together…</source>
      <translation>Deine Tage werden zusammengestellt…</translation>
    </message>
    <message>
      <source>QQ</source>
      <translation>QQ</translation>
    </message>
    <message>
      <source>Quit Velmora</source>
      <translation>Velmora beenden</translation>
    </message>
    <message>
      <source>Range</source>
      <translation>Zeitraum</translation>
    </message>
    <message>
      <source>Read your browsers' history. Nothing from before Velmora needed it.</source>
      <translation>Dein Browserverlauf wurde gelesen. Aus der Zeit vor Velmora gab es nichts zu ergänzen.</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>Lesen</translation>
    </message>
    <message>
      <source>Reading…</source>
      <translation>Wird gelesen…</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Aufzeichnung läuft</translation>
    </message>
    <message>
      <source>Reddit</source>
      <translation>Reddit</translation>
    </message>
    <message>
      <source>RedNote</source>
      <translation>RedNote</translation>
    </message>
    <message>
      <source>Reopen Now</source>
      <translation>Jetzt neu öffnen</translation>
    </message>
    <message>
      <source>Resting HR</source>
      <translation>Ruhepuls</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>Fortsetzen</translation>
    </message>
    <message>
      <source>Resume Recording</source>
      <translation>Aufzeichnung fortsetzen</translation>
    </message>
    <message>
      <source>Safari</source>
      <translation>Safari</translation>
    </message>
    <message>
      <source>Safari's history needs Full Disk Access.</source>
      <translation>Der Verlauf von Safari konnte nicht gelesen werden.</translation>
    </message>
    <message>
      <source>Same as macOS</source>
      <translation>Wie das System</translation>
    </message>
    <message>
      <source>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</source>
      <translation>Dieselben Tage, dieselben Zahlen, auf sechs Arten gezeichnet. Du kannst das jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message>
      <source>Saved %@ records.</source>
      <translation>Gespeicherte Einträge: %@</translation>
    </message>
    <message>
      <source>Screens %@</source>
      <translation>Bildschirm %@</translation>
    </message>
    <message>
      <source>screens take up %d percentage points less of your waking time</source>
      <translation>nehmen Bildschirme %d Prozentpunkte weniger deiner Wachzeit ein</translation>
    </message>
    <message>
      <source>screens take up %d percentage points more of your waking time</source>
      <translation>nehmen Bildschirme %d Prozentpunkte mehr deiner Wachzeit ein</translation>
    </message>
    <message>
      <source>Sea</source>
      <translation>Meer</translation>
    </message>
    <message>
      <source>Search</source>
      <translation>Suchen</translation>
    </message>
    <message>
      <source>Search and lookup</source>
      <translation>Recherche</translation>
    </message>
    <message>
      <source>Search cleared</source>
      <translation>Suche gelöscht</translation>
    </message>
    <message>
      <source>Search sites and pages</source>
      <translation>Websites durchsuchen</translation>
    </message>
    <message>
      <source>Select a row to see when it happened, its pages, and what to do with it.</source>
      <translation>Wähle eine Zeile, um Zeiten, Seiten und mögliche Aktionen zu sehen.</translation>
    </message>
    <message>
      <source>Send Feedback…</source>
      <translation>Feedback senden…</translation>
    </message>
    <message>
      <source>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</source>
      <translation>Sendet eine zufällige Installations-ID, welche Bereiche von Velmora du öffnest und ob der Abgleich geklappt hat. Niemals Fenstertitel, Webadressen, App-Namen oder Schlaf- und Herzwerte.</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Einstellungen</translation>
    </message>
    <message>
      <source>Settings…</source>
      <translation>Einstellungen…</translation>
    </message>
    <message>
      <source>Shopping</source>
      <translation>Einkaufen</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>Einblenden</translation>
    </message>
    <message>
      <source>Show %@ again</source>
      <translation>%@ wieder einblenden</translation>
    </message>
    <message>
      <source>Show All</source>
      <translation>Alles anzeigen</translation>
    </message>
    <message>
      <source>Show Data Folder</source>
      <translation>Datenordner anzeigen</translation>
    </message>
    <message>
      <source>Show in Finder</source>
      <translation>In Dateien anzeigen</translation>
    </message>
    <message>
      <source>Show my days in Velmora on iPhone</source>
      <translation>Meine Tage in Velmora auf dem iPhone zeigen</translation>
    </message>
    <message>
      <source>Show these as</source>
      <translation>Anzeigen als</translation>
    </message>
    <message>
      <source>Sites you visit most</source>
      <translation>Meistbesuchte Websites</translation>
    </message>
    <message>
      <source>Sleep %@</source>
      <translation>Schlaf %@</translation>
    </message>
    <message>
      <source>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</source>
      <translation>Schlaf- und Herzdaten kommen an. Aktualisiere Velmora auf deinem iPhone für Schritte und Trainings.</translation>
    </message>
    <message>
      <source>Sleep and heart data come from Apple Health, sent straight from your iPhone.</source>
      <translation>Schlaf- und Herzdaten stammen aus Apple Health und kommen direkt von deinem iPhone.</translation>
    </message>
    <message>
      <source>Sleep, heart and movement</source>
      <translation>Schlaf, Herz und Bewegung</translation>
    </message>
    <message>
      <source>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them straight to this Mac over your Wi-Fi.</source>
      <translation>Schlaf, Herzfrequenz, Schritte und Trainings aus Apple Health, ein Jahr zurück. Velmora auf deinem iPhone sendet sie über dein WLAN direkt an diesen Computer.</translation>
    </message>
    <message>
      <source>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</source>
      <translation>Schlaf, Bildschirme und die Zeit dazwischen, für dich festgehalten. Ohne Eintragen, ohne Sortieren.</translation>
    </message>
    <message>
      <source>So far, a usual day: %@.</source>
      <translation>Ein typischer Tag bisher: %@.</translation>
    </message>
    <message>
      <source>Social</source>
      <translation>Social Media</translation>
    </message>
    <message>
      <source>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</source>
      <translation>Einige Websites und Apps sind noch nicht zugeordnet. Per Rechtsklick in der Liste gibst du ihnen eine Kategorie.</translation>
    </message>
    <message>
      <source>Sort…</source>
      <translation>Zuordnen…</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>Quellen</translation>
    </message>
    <message>
      <source>Spotify</source>
      <translation>Spotify</translation>
    </message>
    <message>
      <source>Stars</source>
      <translation>Sterne</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>Schritte</translation>
    </message>
    <message>
      <source>Still on a screen at midnight.</source>
      <translation>Um Mitternacht noch am Bildschirm.</translation>
    </message>
    <message>
      <source>Stop</source>
      <translation>Aufheben</translation>
    </message>
    <message>
      <source>Stop naming %@</source>
      <translation>Nur Zeit für %@ aufheben</translation>
    </message>
    <message>
      <source>Stretches</source>
      <translation>Phasen</translation>
    </message>
    <message>
      <source>switches an hour</source>
      <translation>Wechsel/Std.</translation>
    </message>
    <message>
      <source>Taobao</source>
      <translation>Taobao</translation>
    </message>
    <message>
      <source>Telegram</source>
      <translation>Telegram</translation>
    </message>
    <message>
      <source>Tencent Meeting</source>
      <translation>Tencent Meeting</translation>
    </message>
    <message>
      <source>TestFlight</source>
      <translation>TestFlight</translation>
    </message>
    <message>
      <source>That didn't work, and nothing was changed.</source>
      <translation>Das hat nicht geklappt, es wurde nichts geändert.</translation>
    </message>
    <message>
      <source>The app is hidden.</source>
      <translation>Die App ist ausgeblendet.</translation>
    </message>
    <message>
      <source>The change couldn't be saved</source>
      <translation>Die Änderung konnte nicht gespeichert werden</translation>
    </message>
    <message>
      <source>The file belongs to another program.</source>
      <translation>Die Datei gehört zu einem anderen Programm.</translation>
    </message>
    <message>
      <source>The login item couldn't be changed</source>
      <translation>Das Anmeldeobjekt konnte nicht geändert werden</translation>
    </message>
    <message>
      <source>The look changes the main window, the menu bar and the Dock icon here, and Velmora on your iPhone.</source>
      <translation>Der Look ändert hier das Hauptfenster, sein Symbol und das Symbol in der Leiste, außerdem Velmora auf deinem iPhone.</translation>
    </message>
    <message>
      <source>The records could not be read.</source>
      <translation>Die Aufzeichnungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
      <source>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</source>
      <translation>Der gestrige Tag in einem Satz, einmal zwischen 9 und 12 Uhr. Sonst nichts.</translation>
    </message>
    <message>
      <source>The tick is your usual</source>
      <translation>Der Strich zeigt deinen üblichen Wert</translation>
    </message>
    <message>
      <source>This copy wasn't installed as a package. Update it the way you installed it.</source>
      <translation>Diese Kopie wurde nicht als Paket installiert. Aktualisiere sie so, wie du sie installiert hast.</translation>
    </message>
    <message>
      <source>This day</source>
      <translation>Dieser Tag</translation>
    </message>
    <message>
      <source>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</source>
      <translation>Dieser Desktop verrät anderen Apps nicht, welches Fenster aktiv ist. GNOME, KDE Plasma, Sway und X11-Desktops tun das.</translation>
    </message>
    <message>
      <source>This Mac</source>
      <translation>Dieser Computer</translation>
    </message>
    <message>
      <source>This month</source>
      <translation>Dieser Monat</translation>
    </message>
    <message>
      <source>This month by type</source>
      <translation>Dieser Monat nach Kategorie</translation>
    </message>
    <message>
      <source>This month fills in as your days go by.</source>
      <translation>Der Monat füllt sich Tag für Tag.</translation>
    </message>
    <message>
      <source>This week</source>
      <translation>Diese Woche</translation>
    </message>
    <message>
      <source>Tianyancha</source>
      <translation>Tianyancha</translation>
    </message>
    <message>
      <source>TikTok</source>
      <translation>TikTok</translation>
    </message>
    <message>
      <source>Time by mountain light. A ridge for every day.</source>
      <translation>Zeit im Berglicht. Ein Grat für jeden Tag.</translation>
    </message>
    <message>
      <source>Time by the hourglass. A fall of sand for every day.</source>
      <translation>Zeit nach der Sanduhr. Ein Sandstrahl für jeden Tag.</translation>
    </message>
    <message>
      <source>Time by the phases. A moon for every day.</source>
      <translation>Zeit in Mondphasen. Ein Mond für jeden Tag.</translation>
    </message>
    <message>
      <source>Time by the tides. A wave for every day.</source>
      <translation>Zeit nach den Gezeiten. Eine Welle für jeden Tag.</translation>
    </message>
    <message>
      <source>Time by the turning sky. An arc for every day.</source>
      <translation>Zeit am kreisenden Himmel. Ein Bogen für jeden Tag.</translation>
    </message>
    <message>
      <source>Time by tree rings. A ring for every day.</source>
      <translation>Zeit in Baumringen. Ein Ring für jeden Tag.</translation>
    </message>
    <message>
      <source>Time by type</source>
      <translation>Zeit nach Kategorie</translation>
    </message>
    <message>
      <source>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</source>
      <translation>Zeit in einer ausgeblendeten App zählt weiter als Bildschirmzeit, als „Ausgeblendet“, ohne App-Name, Fenster oder Seite.</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points less of your waking time</source>
      <translation>nimmt die Zeit ohne Bildschirm %d Prozentpunkte weniger deiner Wachzeit ein</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points more of your waking time</source>
      <translation>nimmt die Zeit ohne Bildschirm %d Prozentpunkte mehr deiner Wachzeit ein</translation>
    </message>
    <message>
      <source>Time Only</source>
      <translation>Nur Zeit</translation>
    </message>
    <message>
      <source>Times back</source>
      <translation>Aufrufe</translation>
    </message>
    <message>
      <source>Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on this Mac, so your months and patterns start with months instead of days.</source>
      <translation>Timing hat die Apps auf deinem Mac erfasst. Velmora liest sie einmal, hier auf diesem Computer, damit Monate und Muster gleich auf Monaten statt Tagen beruhen.</translation>
    </message>
    <message>
      <source>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</source>
      <translation>Um Namen und Symbole der Apps auf deinen anderen Geräten zu zeigen, schlägt Velmora ihre IDs in Apples öffentlichem App-Store-Verzeichnis nach. Über dich wird nichts gesendet.</translation>
    </message>
    <message>
      <source>Today</source>
      <translation>Heute</translation>
    </message>
    <message>
      <source>today</source>
      <translation>heute</translation>
    </message>
    <message>
      <source>Today: %@</source>
      <translation>Heute: %@</translation>
    </message>
    <message>
      <source>Tracking</source>
      <translation>Erfassung</translation>
    </message>
    <message>
      <source>Try again later.</source>
      <translation>Versuche es später erneut.</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Kategorie</translation>
    </message>
    <message>
      <source>Type, %@</source>
      <translation>Kategorie, %@</translation>
    </message>
    <message>
      <source>Unbroken at the Mac</source>
      <translation>Am Stück am Computer</translation>
    </message>
    <message>
      <source>Unbroken: 45 minutes or more with few app switches</source>
      <translation>Am Stück: ab 45 Minuten mit wenigen App-Wechseln</translation>
    </message>
    <message>
      <source>Uncategorized</source>
      <translation>Ohne Kategorie</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Unbekannt</translation>
    </message>
    <message>
      <source>Unnamed site</source>
      <translation>Unbenannte Website</translation>
    </message>
    <message>
      <source>Until %@</source>
      <translation>bis %@</translation>
    </message>
    <message>
      <source>Until Tomorrow</source>
      <translation>Bis morgen</translation>
    </message>
    <message>
      <source>Up at %@.</source>
      <translation>Um %@ aufgestanden.</translation>
    </message>
    <message>
      <source>Update to %@ and Reopen</source>
      <translation>Auf %@ aktualisieren und neu öffnen</translation>
    </message>
    <message>
      <source>Updates arrive through PackageKit, free software under the GNU GPL.</source>
      <translation>Updates kommen über PackageKit, freie Software unter der GNU GPL.</translation>
    </message>
    <message>
      <source>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</source>
      <translation>Updates kommen über PackageKit, das auf diesem System fehlt. Nutze stattdessen deine Paketverwaltung.</translation>
    </message>
    <message>
      <source>Usually asleep by %@.</source>
      <translation>Meist schläfst du gegen %@ ein.</translation>
    </message>
    <message>
      <source>UU Remote</source>
      <translation>UU Remote</translation>
    </message>
    <message>
      <source>Velmora</source>
      <translation>Velmora</translation>
    </message>
    <message>
      <source>Velmora %@ is available</source>
      <translation>Velmora %@ ist verfügbar</translation>
    </message>
    <message>
      <source>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</source>
      <translation>Velmora fragt Browser über den Barrierefreiheitsdienst des Desktops ab, der aber nicht läuft. Installiere at-spi2-core und melde dich neu an.</translation>
    </message>
    <message>
      <source>Velmora can't be updated</source>
      <translation>Velmora kann nicht aktualisiert werden</translation>
    </message>
    <message>
      <source>Velmora can't open its records</source>
      <translation>Velmora kann die Aufzeichnungen nicht öffnen</translation>
    </message>
    <message>
      <source>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</source>
      <translation>Velmora konnte seinen Eintrag im Autostart-Ordner nicht schreiben, alles ist unverändert. Prüfe, ob du in diesen Ordner schreiben kannst, und versuche es erneut.</translation>
    </message>
    <message>
      <source>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</source>
      <translation>Velmora konnte nicht in die Aufzeichnungen schreiben, alles ist unverändert. Prüfe den freien Speicherplatz und versuche es erneut.</translation>
    </message>
    <message>
      <source>Velmora found no earlier records on this Mac, so it starts from today. Come back this evening: your day will already have a shape.</source>
      <translation>Velmora hat auf diesem Computer keine früheren Aufzeichnungen gefunden und beginnt heute. Schau am Abend wieder vorbei: Dann hat dein Tag schon eine Form.</translation>
    </message>
    <message numerus="yes">
      <source>Velmora found your last %d days</source>
      <translation>
        <numerusform>Velmora hat %d Tag gefunden</numerusform>
        <numerusform>Velmora hat deine letzten %d Tage gefunden</numerusform>
      </translation>
    </message>
    <message>
      <source>Velmora is up to date</source>
      <translation>Velmora ist auf dem neuesten Stand</translation>
    </message>
    <message>
      <source>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</source>
      <translation>Velmora braucht eine kleine GNOME-Erweiterung, aber alle Erweiterungen sind ausgeschaltet. Schalte sie in der App „Erweiterungen“ ein und versuche es noch einmal.</translation>
    </message>
    <message>
      <source>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</source>
      <translation>Velmora liest die Adresse des aktiven Tabs, um zu zeigen, auf welche Websites und Seiten deine Zeit entfiel. Private und Inkognito-Fenster bleiben außen vor. Firefox lässt sich nicht auslesen.</translation>
    </message>
    <message>
      <source>Velmora Settings</source>
      <translation>Velmora-Einstellungen</translation>
    </message>
    <message>
      <source>Velmora switches language when it opens again.</source>
      <translation>Velmora wechselt die Sprache beim nächsten Start.</translation>
    </message>
    <message>
      <source>Version %@ (%@)</source>
      <translation>Version %@ (%@)</translation>
    </message>
    <message>
      <source>Video and music</source>
      <translation>Video und Musik</translation>
    </message>
    <message>
      <source>vs. the month before</source>
      <translation>ggü. Vormonat</translation>
    </message>
    <message>
      <source>vs. the week before</source>
      <translation>ggü. Vorwoche</translation>
    </message>
    <message>
      <source>vs. your last 7 days</source>
      <translation>ggü. den letzten 7 Tagen</translation>
    </message>
    <message>
      <source>Watch</source>
      <translation>Watch</translation>
    </message>
    <message>
      <source>Website</source>
      <translation>Website</translation>
    </message>
    <message>
      <source>Websites</source>
      <translation>Websites</translation>
    </message>
    <message>
      <source>Websites and pages</source>
      <translation>Websites und Seiten</translation>
    </message>
    <message>
      <source>WeChat</source>
      <translation>WeChat</translation>
    </message>
    <message>
      <source>Week</source>
      <translation>Woche</translation>
    </message>
    <message>
      <source>Weibo</source>
      <translation>Weibo</translation>
    </message>
    <message>
      <source>Welcome to Velmora</source>
      <translation>Willkommen bei Velmora</translation>
    </message>
    <message>
      <source>What %d days of your days say</source>
      <translation>Was %d Tage über dich verraten</translation>
    </message>
    <message>
      <source>What %d months of your days say</source>
      <translation>Was %d Monate über dich verraten</translation>
    </message>
    <message>
      <source>What %d weeks of your days say</source>
      <translation>Was %d Wochen über dich verraten</translation>
    </message>
    <message>
      <source>What 1 day of your days says</source>
      <translation>Was 1 Tag über dich verrät</translation>
    </message>
    <message>
      <source>WhatsApp</source>
      <translation>WhatsApp</translation>
    </message>
    <message>
      <source>Where the Time Went</source>
      <translation>Wo die Zeit blieb</translation>
    </message>
    <message>
      <source>Where your 24 hours go</source>
      <translation>Wo deine 24 Stunden bleiben</translation>
    </message>
    <message>
      <source>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac.</source>
      <translation>Welche App und Website aktiv ist und ob du an der Tastatur sitzt. Fenstertitel bleiben auf diesem Computer.</translation>
    </message>
    <message>
      <source>Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. Private windows are left out.</source>
      <translation>Auf welche Website und Seite jede Minute im Browser entfiel. Das Erlauben schaltet den Barrierefreiheitsdienst des Desktops ein; starte danach den Browser neu. Private Fenster bleiben außen vor.</translation>
    </message>
    <message>
      <source>While paused nothing is recorded. The time shows as no record, not as time away.</source>
      <translation>Während der Pause wird nichts aufgezeichnet. Die Zeit erscheint als Lücke, nicht als Abwesenheit.</translation>
    </message>
    <message>
      <source>Window titles</source>
      <translation>Fenstertitel</translation>
    </message>
    <message>
      <source>Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</source>
      <translation>Fenstertitel und Webadressen bleiben auf diesem Computer. Schlaf- und Herzdaten kommen von Velmora auf deinem iPhone, und deine Tagesübersicht geht dorthin zurück, direkt über dein WLAN. Wir sehen nichts davon.</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>Fenster</translation>
    </message>
    <message>
      <source>with a screen right before sleep</source>
      <translation>mit Bildschirm vorm Einschlafen</translation>
    </message>
    <message>
      <source>with a workout</source>
      <translation>mit Training</translation>
    </message>
    <message>
      <source>with fewer</source>
      <translation>mit weniger</translation>
    </message>
    <message>
      <source>with less</source>
      <translation>mit weniger</translation>
    </message>
    <message>
      <source>with lower HRV</source>
      <translation>mit niedrigerer HRV</translation>
    </message>
    <message>
      <source>with more phone time</source>
      <translation>mit mehr Handyzeit</translation>
    </message>
    <message>
      <source>with more steps</source>
      <translation>mit mehr Schritten</translation>
    </message>
    <message>
      <source>With these off, Velmora keeps only which app or site, and for how long.</source>
      <translation>Ist beides aus, speichert Velmora nur App oder Website und die Dauer.</translation>
    </message>
    <message>
      <source>without</source>
      <translation>ohne</translation>
    </message>
    <message>
      <source>Work and browsing</source>
      <translation>Arbeit und Web</translation>
    </message>
    <message>
      <source>Work tools</source>
      <translation>Arbeit</translation>
    </message>
    <message>
      <source>X</source>
      <translation>X</translation>
    </message>
    <message>
      <source>Yesterday</source>
      <translation>Gestern</translation>
    </message>
    <message>
      <source>Yesterday in one line, each morning</source>
      <translation>Jeden Morgen: gestern in einem Satz</translation>
    </message>
    <message>
      <source>You can turn these on later in Settings › Sources.</source>
      <translation>Das geht auch später unter Einstellungen › Quellen.</translation>
    </message>
    <message>
      <source>you fall asleep %@ earlier</source>
      <translation>schläfst du %@ früher ein</translation>
    </message>
    <message>
      <source>you fall asleep %@ later</source>
      <translation>schläfst du %@ später ein</translation>
    </message>
    <message>
      <source>you sleep %@ less</source>
      <translation>schläfst du %@ weniger</translation>
    </message>
    <message>
      <source>you sleep %@ more</source>
      <translation>schläfst du %@ mehr</translation>
    </message>
    <message>
      <source>You slept %@ less than usual.</source>
      <translation>Du hast %@ weniger geschlafen als sonst.</translation>
    </message>
    <message>
      <source>You slept %@ more than usual.</source>
      <translation>Du hast %@ mehr geschlafen als sonst.</translation>
    </message>
    <message>
      <source>you spend %@ less on your iPhone</source>
      <translation>verbringst du %@ weniger am iPhone</translation>
    </message>
    <message>
      <source>you spend %@ more on your iPhone</source>
      <translation>verbringst du %@ mehr am iPhone</translation>
    </message>
    <message>
      <source>You were on screens %@ less than usual.</source>
      <translation>Du warst %@ kürzer am Bildschirm als sonst.</translation>
    </message>
    <message>
      <source>You were on screens %@ more than usual.</source>
      <translation>Du warst %@ länger am Bildschirm als sonst.</translation>
    </message>
    <message>
      <source>You're set. Your days since %@ are ready.</source>
      <translation>Fertig. Deine Tage seit %@ stehen bereit.</translation>
    </message>
    <message>
      <source>Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks show which sites the time went to.</source>
      <translation>Deine Browser führen einen eigenen Verlauf. Velmora liest ihn einmal, hier auf diesem Computer, damit auch vergangene Wochen ihre Websites zeigen.</translation>
    </message>
    <message>
      <source>Your browsing before today</source>
      <translation>Dein bisheriger Browserverlauf</translation>
    </message>
    <message>
      <source>Your Data</source>
      <translation>Deine Daten</translation>
    </message>
    <message>
      <source>Your day starts here. Velmora fills this in as it goes, nothing to log.</source>
      <translation>Hier beginnt dein Tag. Velmora füllt ihn nach und nach, du musst nichts eintragen.</translation>
    </message>
    <message>
      <source>Your earlier records are brought in.</source>
      <translation>Deine früheren Aufzeichnungen sind übernommen.</translation>
    </message>
    <message>
      <source>Your first day starts now</source>
      <translation>Dein erster Tag beginnt jetzt</translation>
    </message>
    <message>
      <source>Your history in Timing</source>
      <translation>Dein Verlauf aus Timing</translation>
    </message>
    <message>
      <source>Your iPhone and the last four weeks</source>
      <translation>Dein iPhone und die letzten vier Wochen</translation>
    </message>
    <message>
      <source>Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources.</source>
      <translation>Die App-Zeit deines iPhones erscheint hier, wenn du den Nutzungsverlauf eines Macs auf diesen Computer kopierst. Die Geräte wählst du unter Einstellungen › Quellen.</translation>
    </message>
    <message>
      <source>Your last %d days</source>
      <translation>Deine letzten %d Tage</translation>
    </message>
    <message>
      <source>Your records and settings stay as they are.</source>
      <translation>Deine Aufzeichnungen und Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
      <source>Your software sources offer no newer version.</source>
      <translation>Deine Paketquellen bieten keine neuere Version.</translation>
    </message>
    <message>
      <source>Your types and their hours</source>
      <translation>Deine Kategorien und ihre Uhrzeiten</translation>
    </message>
    <message>
      <source>Your usual</source>
      <translation>Sonst üblich</translation>
    </message>
    <message>
      <source>YouTube</source>
      <translation>YouTube</translation>
    </message>
    <message>
      <source>Zhihu</source>
      <translation>Zhihu</translation>
    </message>
    <message>
      <source>Zoom</source>
      <translation>Zoom</translation>
    </message>
    <message>
      <source>© The Velmora developers</source>
      <translation>© Das Velmora-Team</translation>
    </message>
    <message>
      <source>打不开数据库</source>
      <translation>Die Datenbank lässt sich nicht öffnen.</translation>
    </message>
  </context>
</TS>
