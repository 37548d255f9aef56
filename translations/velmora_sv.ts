<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
  <context>
    <name>Velmora</name>
    <message>
      <source>%1$@ to %2$@</source>
      <translation>%1$@ till %2$@</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ less than usual.</source>
      <translation>%1$@ tog %2$@ mindre än vanligt.</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ more than usual.</source>
      <translation>%1$@ tog %2$@ mer än vanligt.</translation>
    </message>
    <message>
      <source>%1$d more under a minute, %2$@ in all</source>
      <translation>%1$d till under en minut, totalt %2$@</translation>
    </message>
    <message>
      <source>%@ %@</source>
      <translation>%@ %@</translation>
    </message>
    <message>
      <source>%@ a day</source>
      <translation>%@ per dag</translation>
    </message>
    <message>
      <source>%@ asleep</source>
      <translation>%@ sömn</translation>
    </message>
    <message>
      <source>%@ in hidden apps</source>
      <translation>%@ i dolda appar</translation>
    </message>
    <message>
      <source>%@ is hidden.</source>
      <translation>%@ är dold.</translation>
    </message>
    <message>
      <source>%@ is shown again.</source>
      <translation>%@ visas igen.</translation>
    </message>
    <message>
      <source>%@ less</source>
      <translation>%@ mindre</translation>
    </message>
    <message>
      <source>%@ less than usual</source>
      <translation>%@ mindre än vanligt</translation>
    </message>
    <message>
      <source>%@ more</source>
      <translation>%@ mer</translation>
    </message>
    <message>
      <source>%@ more than usual</source>
      <translation>%@ mer än vanligt</translation>
    </message>
    <message>
      <source>%@ moving</source>
      <translation>%@ i rörelse</translation>
    </message>
    <message>
      <source>%@ of %@ at the Mac</source>
      <translation>%@ av %@ vid datorn</translation>
    </message>
    <message>
      <source>%@ of waking hours</source>
      <translation>%@ av vaken tid</translation>
    </message>
    <message>
      <source>%@ off screen</source>
      <translation>%@ utan skärm</translation>
    </message>
    <message>
      <source>%@ on screens</source>
      <translation>%@ skärmtid</translation>
    </message>
    <message>
      <source>%@ steps</source>
      <translation>%@ steg</translation>
    </message>
    <message>
      <source>%@, %@.</source>
      <translation>%@ %@.</translation>
    </message>
    <message>
      <source>%@: %@ less a day than %@</source>
      <translation>%@: %@ mindre per dag än i %@</translation>
    </message>
    <message>
      <source>%@: %@ more a day than %@</source>
      <translation>%@: %@ mer per dag än i %@</translation>
    </message>
    <message numerus="yes">
      <source>%d apps</source>
      <translation>
        <numerusform>%d app</numerusform>
        <numerusform>%d appar</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d apps on your other devices</source>
      <translation>
        <numerusform>%d app på dina andra enheter</numerusform>
        <numerusform>%d appar på dina andra enheter</numerusform>
      </translation>
    </message>
    <message>
      <source>%d days %@</source>
      <translation>%d dagar %@</translation>
    </message>
    <message>
      <source>%d days with no screen records on this Mac are left out.</source>
      <translation>%d dagar utan skärmdata på den här datorn räknas inte med.</translation>
    </message>
    <message>
      <source>%d min</source>
      <translation>%d min</translation>
    </message>
    <message numerus="yes">
      <source>%d moments, point at the strip to see each one</source>
      <translation>
        <numerusform>%d ögonblick, peka på remsan för att se det</numerusform>
        <numerusform>%d ögonblick, peka på remsan för att se dem</numerusform>
      </translation>
    </message>
    <message>
      <source>%d more</source>
      <translation>%d till</translation>
    </message>
    <message>
      <source>%d nights %@</source>
      <translation>%d nätter %@</translation>
    </message>
    <message numerus="yes">
      <source>%d results</source>
      <translation>
        <numerusform>%d resultat</numerusform>
        <numerusform>%d resultat</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d sites</source>
      <translation>
        <numerusform>%d sajt</numerusform>
        <numerusform>%d sajter</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d sites, %d hours of past browser time, put back where they belong.</source>
      <translation>
        <numerusform>%d sajt och %d tim tidigare surftid har hamnat på rätt plats.</numerusform>
        <numerusform>%d sajter och %d tim tidigare surftid har hamnat på rätt plats.</numerusform>
      </translation>
    </message>
    <message>
      <source>%d stretches</source>
      <translation>%d pass</translation>
    </message>
    <message numerus="yes">
      <source>%d switches</source>
      <translation>
        <numerusform>%d byte</numerusform>
        <numerusform>%d byten</numerusform>
      </translation>
    </message>
    <message>
      <source>%d%% of this time</source>
      <translation>%d %% av tiden</translation>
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
      <translation>1 dag %@</translation>
    </message>
    <message>
      <source>1 day with no screen records on this Mac is left out.</source>
      <translation>1 dag utan skärmdata på den här datorn räknas inte med.</translation>
    </message>
    <message>
      <source>1 night %@</source>
      <translation>1 natt %@</translation>
    </message>
    <message>
      <source>&lt;1 min</source>
      <translation>&lt;1 min</translation>
    </message>
    <message>
      <source>A day much like your usual one.</source>
      <translation>En dag ungefär som vanligt.</translation>
    </message>
    <message>
      <source>A fall of sand is a day, its pile the total</source>
      <translation>En sandstråle är en dag, högen är summan</translation>
    </message>
    <message>
      <source>A moon is a day, fuller with more screen time</source>
      <translation>En måne är en dag, fullare med mer skärmtid</translation>
    </message>
    <message>
      <source>A quiet day on this Mac.</source>
      <translation>En lugn dag vid den här datorn.</translation>
    </message>
    <message>
      <source>A ridge is a day</source>
      <translation>En bergskam är en dag</translation>
    </message>
    <message>
      <source>A ring is a day</source>
      <translation>En ring är en dag</translation>
    </message>
    <message>
      <source>A usual day: %@.</source>
      <translation>En vanlig dag: %@.</translation>
    </message>
    <message>
      <source>A wave is a day</source>
      <translation>En våg är en dag</translation>
    </message>
    <message>
      <source>About %1$@ a day, mostly %2$@–%3$@</source>
      <translation>Cirka %1$@ per dag, mest %2$@–%3$@</translation>
    </message>
    <message>
      <source>About %@ a day, spread through the day</source>
      <translation>Cirka %@ per dag, utspritt över dagen</translation>
    </message>
    <message>
      <source>about the same</source>
      <translation>ungefär lika</translation>
    </message>
    <message>
      <source>About Velmora</source>
      <translation>Om Velmora</translation>
    </message>
    <message>
      <source>active</source>
      <translation>aktiv tid</translation>
    </message>
    <message>
      <source>Adult sites</source>
      <translation>Vuxensajter</translation>
    </message>
    <message>
      <source>after 7 hours or more</source>
      <translation>efter minst 7 timmar</translation>
    </message>
    <message>
      <source>After nights under 6½ hours of sleep</source>
      <translation>Efter nätter med mindre än 6½ timmes sömn</translation>
    </message>
    <message>
      <source>after short nights</source>
      <translation>efter korta nätter</translation>
    </message>
    <message>
      <source>After three days of screens, Velmora starts comparing each day with your usual one.</source>
      <translation>Efter tre dagar vid skärmen börjar Velmora jämföra varje dag med din vanliga.</translation>
    </message>
    <message>
      <source>AI</source>
      <translation>AI</translation>
    </message>
    <message>
      <source>AI and learning</source>
      <translation>AI och lärande</translation>
    </message>
    <message>
      <source>Alipay</source>
      <translation>Alipay</translation>
    </message>
    <message>
      <source>Allow %@…</source>
      <translation>Tillåt %@…</translation>
    </message>
    <message>
      <source>Allow Full Disk Access in Settings › Sources so Velmora can read your last four weeks, and patterns appear right away.</source>
      <translation>Låt Velmora läsa användningshistoriken från din Mac under Inställningar › Källor, så visas mönster direkt.</translation>
    </message>
    <message>
      <source>Allow Full Disk Access to see your other devices.</source>
      <translation>Låt Velmora läsa användningshistoriken från din Mac för att se dina andra enheter.</translation>
    </message>
    <message>
      <source>Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out.</source>
      <translation>Låt Velmora läsa adressen i den aktiva fliken och öppna sedan webbläsaren igen. Privata fönster tas inte med.</translation>
    </message>
    <message>
      <source>Allow…</source>
      <translation>Tillåt…</translation>
    </message>
    <message>
      <source>Almost there. Log out and back in, and recording starts.</source>
      <translation>Nästan klart. Logga ut och in igen, så börjar registreringen.</translation>
    </message>
    <message>
      <source>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</source>
      <translation>Nästan klart. Starta om %@, så ser Velmora vilken sajt som är aktiv.</translation>
    </message>
    <message>
      <source>An arc is a day</source>
      <translation>En båge är en dag</translation>
    </message>
    <message>
      <source>Anonymous usage statistics</source>
      <translation>Anonym användningsstatistik</translation>
    </message>
    <message>
      <source>Another Mac is off at first: if you control it from this one, its time would count twice.</source>
      <translation>En Mac är avstängd från början: om du styr den från den här datorn skulle tiden räknas dubbelt.</translation>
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
      <translation>Appbyten per timme</translation>
    </message>
    <message>
      <source>Apple Pay</source>
      <translation>Apple Pay</translation>
    </message>
    <message>
      <source>Apps</source>
      <translation>Appar</translation>
    </message>
    <message>
      <source>Apps and windows</source>
      <translation>Appar och fönster</translation>
    </message>
    <message>
      <source>Apps show up here as you use this Mac.</source>
      <translation>Appar visas här när du använder den här datorn.</translation>
    </message>
    <message>
      <source>Apps you use most</source>
      <translation>Appar du använder mest</translation>
    </message>
    <message>
      <source>Apps, websites, pages and the sleep and heart data on this Mac go away and can't be brought back. Your settings stay. Data in Apple Health on your iPhone is not touched.</source>
      <translation>Appar, webbplatser, sidor samt sömn- och hjärtdata på den här datorn försvinner och går inte att få tillbaka. Dina inställningar finns kvar, utom typerna du har valt. Data i Apple Hälsa på din iPhone påverkas inte.</translation>
    </message>
    <message>
      <source>Asleep</source>
      <translation>Sömn</translation>
    </message>
    <message>
      <source>Asleep %@ earlier than in %@</source>
      <translation>Somnar %@ tidigare än i %@</translation>
    </message>
    <message>
      <source>Asleep %@ later than in %@</source>
      <translation>Somnar %@ senare än i %@</translation>
    </message>
    <message>
      <source>Asleep, a night</source>
      <translation>Sömn per natt</translation>
    </message>
    <message>
      <source>at or above it</source>
      <translation>med vanlig eller högre</translation>
    </message>
    <message>
      <source>Away from screens</source>
      <translation>Skärmfritt</translation>
    </message>
    <message>
      <source>Away from screens %@ to %@.</source>
      <translation>Skärmfritt från %@ till %@.</translation>
    </message>
    <message>
      <source>Back %1$d times, %2$@ to %3$@</source>
      <translation>%1$d gånger, %2$@ till %3$@</translation>
    </message>
    <message>
      <source>Bilibili</source>
      <translation>Bilibili</translation>
    </message>
    <message>
      <source>Books</source>
      <translation>Böcker</translation>
    </message>
    <message>
      <source>Bring It In</source>
      <translation>Importera</translation>
    </message>
    <message>
      <source>Brought in. Your days go back to %@.</source>
      <translation>Importerat. Dina dagar går tillbaka till %@.</translation>
    </message>
    <message>
      <source>Browsers</source>
      <translation>Webbläsare</translation>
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
      <translation>Avbryt</translation>
    </message>
    <message>
      <source>Change how your day looks</source>
      <translation>Ändra hur din dag ser ut</translation>
    </message>
    <message>
      <source>Chat and life</source>
      <translation>Chatt och vardag</translation>
    </message>
    <message>
      <source>ChatGPT</source>
      <translation>ChatGPT</translation>
    </message>
    <message>
      <source>Check for Updates…</source>
      <translation>Sök efter uppdateringar…</translation>
    </message>
    <message>
      <source>Checking for updates…</source>
      <translation>Söker efter uppdateringar…</translation>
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
      <translation>Klicka på ett för att se alla fönster och sidor</translation>
    </message>
    <message>
      <source>clicks</source>
      <translation>klick</translation>
    </message>
    <message>
      <source>Compared with your last 14 days</source>
      <translation>Jämfört med dina senaste 14 dagar</translation>
    </message>
    <message>
      <source>Contact Us</source>
      <translation>Kontakta oss</translation>
    </message>
    <message>
      <source>Continue</source>
      <translation>Fortsätt</translation>
    </message>
    <message>
      <source>Copied</source>
      <translation>Kopierat</translation>
    </message>
    <message>
      <source>Copy Address</source>
      <translation>Kopiera adressen</translation>
    </message>
    <message>
      <source>Copy the diagnostic ID</source>
      <translation>Kopiera diagnostik-id:t</translation>
    </message>
    <message>
      <source>Couldn't save: %@</source>
      <translation>Kunde inte spara: %@</translation>
    </message>
    <message>
      <source>Counted by site in Websites</source>
      <translation>Visa per sajt</translation>
    </message>
    <message>
      <source>Data folder</source>
      <translation>Datamapp</translation>
    </message>
    <message>
      <source>Dating sites</source>
      <translation>Dejtingsajter</translation>
    </message>
    <message>
      <source>Day</source>
      <translation>Dag</translation>
    </message>
    <message>
      <source>Day %1$d of %2$@</source>
      <translation>Dag %1$d år %2$@</translation>
    </message>
    <message>
      <source>Days</source>
      <translation>Dagar</translation>
    </message>
    <message>
      <source>Days recorded</source>
      <translation>Registrerade dagar</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Radera</translation>
    </message>
    <message>
      <source>Delete All Data</source>
      <translation>Radera alla data</translation>
    </message>
    <message>
      <source>Delete All Data…</source>
      <translation>Radera alla data…</translation>
    </message>
    <message>
      <source>Delete everything Velmora has recorded?</source>
      <translation>Radera allt som Velmora har registrerat?</translation>
    </message>
    <message>
      <source>Desert</source>
      <translation>Öken</translation>
    </message>
    <message>
      <source>Details to Keep</source>
      <translation>Detaljer att spara</translation>
    </message>
    <message>
      <source>Devices</source>
      <translation>Enheter</translation>
    </message>
    <message>
      <source>Diagnostic ID</source>
      <translation>Diagnostik-id</translation>
    </message>
    <message>
      <source>DiDi</source>
      <translation>DiDi</translation>
    </message>
    <message>
      <source>done by then</source>
      <translation>utan skärm då</translation>
    </message>
    <message>
      <source>Douyin</source>
      <translation>Douyin</translation>
    </message>
    <message>
      <source>Drag across to look at part of it</source>
      <translation>Dra för att se en del</translation>
    </message>
    <message>
      <source>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this Mac.</source>
      <translation>Varje dags form, summor och en mening går direkt till Velmora på din iPhone via ditt wifi. Namn på appar och webbplatser skickas bara om du slår på det. Fönstertitlar och webbadresser lämnar aldrig den här datorn.</translation>
    </message>
    <message>
      <source>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</source>
      <translation>Varje mönster jämför två slags dagar ur ditt eget liv. Inget här är råd, bara vad dina dagar berättar.</translation>
    </message>
    <message>
      <source>Each time you sit down at this Mac for five minutes or more shows up here.</source>
      <translation>Varje gång du sitter vid den här datorn i minst fem minuter visas det här.</translation>
    </message>
    <message>
      <source>Edge</source>
      <translation>Edge</translation>
    </message>
    <message>
      <source>Everyday services</source>
      <translation>Vardagstjänster</translation>
    </message>
    <message>
      <source>Everything stays on this Mac.</source>
      <translation>Allt stannar på den här datorn.</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Exportera</translation>
    </message>
    <message>
      <source>Export as CSV…</source>
      <translation>Exportera som CSV…</translation>
    </message>
    <message>
      <source>Finish Setting Up…</source>
      <translation>Slutför konfigurationen…</translation>
    </message>
    <message>
      <source>First seen</source>
      <translation>Först</translation>
    </message>
    <message>
      <source>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</source>
      <translation>För de här sajterna sparar Velmora hur länge du var där, under namnet du väljer, utan adress och sidtitlar. Att slå på en sort ändrar även det som redan är registrerat. Att sluta påverkar bara kommande besök.</translation>
    </message>
    <message>
      <source>Forest</source>
      <translation>Skog</translation>
    </message>
    <message>
      <source>from first to last</source>
      <translation>från start till slut</translation>
    </message>
    <message>
      <source>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</source>
      <translation>Från och med nu registreras sajten under ett namn du väljer, utan adress eller sidtitlar. Det som redan är registrerat ändras också, och det går inte att ångra.</translation>
    </message>
    <message>
      <source>Gambling and betting sites</source>
      <translation>Spel- och bettingsajter</translation>
    </message>
    <message>
      <source>Games and fun</source>
      <translation>Spel och nöje</translation>
    </message>
    <message>
      <source>General</source>
      <translation>Allmänt</translation>
    </message>
    <message>
      <source>Get the iPhone App</source>
      <translation>Hämta iPhone-appen</translation>
    </message>
    <message>
      <source>Give your account permission to read %@ and everything in it.</source>
      <translation>Ge ditt konto behörighet att läsa %@ och allt i den.</translation>
    </message>
    <message>
      <source>Gmail</source>
      <translation>Gmail</translation>
    </message>
    <message>
      <source>Health</source>
      <translation>Hälsa</translation>
    </message>
    <message>
      <source>Hidden</source>
      <translation>Dold</translation>
    </message>
    <message>
      <source>Hidden Apps</source>
      <translation>Dolda appar</translation>
    </message>
    <message>
      <source>Hidden Websites</source>
      <translation>Dolda webbplatser</translation>
    </message>
    <message>
      <source>Hide</source>
      <translation>Dölj</translation>
    </message>
    <message>
      <source>Hide a website</source>
      <translation>Dölj en webbplats</translation>
    </message>
    <message>
      <source>Hide an App…</source>
      <translation>Dölj en app…</translation>
    </message>
    <message>
      <source>Hide This App</source>
      <translation>Dölj appen</translation>
    </message>
    <message>
      <source>Hide This Site</source>
      <translation>Dölj sajten</translation>
    </message>
    <message>
      <source>How last week's time by type compared with the week before.</source>
      <translation>Förra veckans tid per typ, jämfört med veckan innan.</translation>
    </message>
    <message>
      <source>HRV</source>
      <translation>HRV</translation>
    </message>
    <message>
      <source>In these %1$d days, you were on screens most around %2$@.</source>
      <translation>Under de här %1$d dagarna var du mest vid skärmen runt %2$@.</translation>
    </message>
    <message>
      <source>Include top apps and websites</source>
      <translation>Ta med mest använda appar och webbplatser</translation>
    </message>
    <message>
      <source>Instagram</source>
      <translation>Instagram</translation>
    </message>
    <message>
      <source>Install and Reopen</source>
      <translation>Installera och öppna igen</translation>
    </message>
    <message>
      <source>Installing Velmora %@…</source>
      <translation>Installerar Velmora %@…</translation>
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
      <translation>Det krävs administratörsbehörighet.</translation>
    </message>
    <message>
      <source>Keep only the time on %@?</source>
      <translation>Spara bara tiden på %@?</translation>
    </message>
    <message>
      <source>Keep Time Only</source>
      <translation>Spara bara tiden</translation>
    </message>
    <message>
      <source>Keep Time Only…</source>
      <translation>Spara bara tiden…</translation>
    </message>
    <message>
      <source>Keep Velmora up to date</source>
      <translation>Uppdatera Velmora automatiskt</translation>
    </message>
    <message>
      <source>Kept on this Mac only</source>
      <translation>Sparas bara på den här datorn</translation>
    </message>
    <message>
      <source>keystrokes</source>
      <translation>tangenttryck</translation>
    </message>
    <message>
      <source>Kindle</source>
      <translation>Kindle</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Språk</translation>
    </message>
    <message>
      <source>Lark</source>
      <translation>Lark</translation>
    </message>
    <message>
      <source>Last screen at %@.</source>
      <translation>Sista skärmen vid %@.</translation>
    </message>
    <message>
      <source>Last seen</source>
      <translation>Senast</translation>
    </message>
    <message>
      <source>Last seen %@</source>
      <translation>Senast sedd: %@</translation>
    </message>
    <message>
      <source>Last week</source>
      <translation>Förra veckan</translation>
    </message>
    <message>
      <source>Last week in a few lines, each Monday</source>
      <translation>Förra veckan i korthet, varje måndag</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ less than the week before.</source>
      <translation>Förra veckan: %1$@ skärmtid, %2$@ mindre än veckan innan.</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ more than the week before.</source>
      <translation>Förra veckan: %1$@ skärmtid, %2$@ mer än veckan innan.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens, about the same as the week before.</source>
      <translation>Förra veckan: %@ skärmtid, ungefär som veckan innan.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens.</source>
      <translation>Förra veckan: %@ skärmtid.</translation>
    </message>
    <message>
      <source>Later</source>
      <translation>Senare</translation>
    </message>
    <message>
      <source>Learning</source>
      <translation>Lärande</translation>
    </message>
    <message>
      <source>Look</source>
      <translation>Utseende</translation>
    </message>
    <message>
      <source>Mac</source>
      <translation>Dator</translation>
    </message>
    <message>
      <source>macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full Disk Access to read them.</source>
      <translation>Användningshistoriken från din Mac visar vilka appar som var öppna där och på din iPhone. Velmora behöver få läsa dess mapp.</translation>
    </message>
    <message>
      <source>Mail</source>
      <translation>Mail</translation>
    </message>
    <message>
      <source>Mail and chat</source>
      <translation>Mejl och chatt</translation>
    </message>
    <message>
      <source>Maps</source>
      <translation>Kartor</translation>
    </message>
    <message>
      <source>Meituan</source>
      <translation>Meituan</translation>
    </message>
    <message>
      <source>Menu</source>
      <translation>Meny</translation>
    </message>
    <message>
      <source>Messages</source>
      <translation>Meddelanden</translation>
    </message>
    <message>
      <source>midnight</source>
      <translation>midnatt</translation>
    </message>
    <message>
      <source>Money</source>
      <translation>Ekonomi</translation>
    </message>
    <message>
      <source>Month</source>
      <translation>Månad</translation>
    </message>
    <message>
      <source>Moon</source>
      <translation>Måne</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.</source>
      <translation>Det mesta gick till %1$@ (%2$d %%), följt av %3$@, cirka %4$@ per dag.</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%).</source>
      <translation>Det mesta gick till %1$@ (%2$d %%).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</source>
      <translation>Mest skärmtid gick till %1$@ (%2$@), följt av %3$@ (%4$@).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@).</source>
      <translation>Mest skärmtid gick till %1$@ (%2$@).</translation>
    </message>
    <message>
      <source>Most of your long making stretches happen between %@ and %@.</source>
      <translation>Dina långa skaparpass ligger oftast mellan %@ och %@.</translation>
    </message>
    <message>
      <source>Mountain</source>
      <translation>Berg</translation>
    </message>
    <message>
      <source>Moved most: %@.</source>
      <translation>Störst förändring: %@.</translation>
    </message>
    <message>
      <source>Moving</source>
      <translation>Rörelse</translation>
    </message>
    <message>
      <source>Music</source>
      <translation>Musik</translation>
    </message>
    <message>
      <source>My sites</source>
      <translation>Mina sajter</translation>
    </message>
    <message>
      <source>Name to show, like Break</source>
      <translation>Namn att visa, t.ex. Paus</translation>
    </message>
    <message>
      <source>Netflix</source>
      <translation>Netflix</translation>
    </message>
    <message>
      <source>never</source>
      <translation>aldrig</translation>
    </message>
    <message>
      <source>New versions download in the background and install while you are away from your Mac.</source>
      <translation>Nya versioner hämtas i bakgrunden och installeras när du inte är vid datorn. Om det krävs ett lösenord väntar de i Velmoras meny.</translation>
    </message>
    <message>
      <source>News</source>
      <translation>News</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Nästa</translation>
    </message>
    <message>
      <source>Next Month</source>
      <translation>Nästa månad</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ less.</source>
      <translation>De kvällar en skärm är på under din sista vakna halvtimme sover du %@ mindre.</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ more.</source>
      <translation>De kvällar en skärm är på under din sista vakna halvtimme sover du %@ mer.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ less.</source>
      <translation>De kvällar du är vid skärmen efter %@ sover du %@ mindre.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ more.</source>
      <translation>De kvällar du är vid skärmen efter %@ sover du %@ mer.</translation>
    </message>
    <message>
      <source>No other apps are open</source>
      <translation>Inga andra appar är öppna</translation>
    </message>
    <message>
      <source>No other devices</source>
      <translation>Inga andra enheter</translation>
    </message>
    <message>
      <source>No other devices yet. Devices signed in to the same Apple Account show up here.</source>
      <translation>Inga andra enheter än. De visas här om du kopierar användningshistoriken från en Mac till den här datorn.</translation>
    </message>
    <message>
      <source>No patterns yet</source>
      <translation>Inga mönster än</translation>
    </message>
    <message>
      <source>No results</source>
      <translation>Inga resultat</translation>
    </message>
    <message>
      <source>No stretches this day</source>
      <translation>Inga pass den här dagen</translation>
    </message>
    <message>
      <source>No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.</source>
      <translation>Ingen webbläsare som stöds hittades. Chrome, Chromium, Edge, Brave och Vivaldi fungerar.</translation>
    </message>
    <message>
      <source>No websites yet</source>
      <translation>Inga webbplatser än</translation>
    </message>
    <message>
      <source>None yet. Right-click a site in Websites and choose Keep Time Only.</source>
      <translation>Inga än. Högerklicka på en sajt under Webbplatser och välj ”Spara bara tiden”.</translation>
    </message>
    <message>
      <source>noon</source>
      <translation>12:00</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Anteckningar</translation>
    </message>
    <message>
      <source>Nothing recorded</source>
      <translation>Inget registrerat</translation>
    </message>
    <message>
      <source>Nothing recorded this day.</source>
      <translation>Inget registrerat den här dagen.</translation>
    </message>
    <message>
      <source>Nothing this month yet</source>
      <translation>Inget den här månaden än</translation>
    </message>
    <message>
      <source>Nothing was deleted</source>
      <translation>Inget raderades</translation>
    </message>
    <message>
      <source>Off screen</source>
      <translation>Skärmfritt</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>On</source>
      <translation>På</translation>
    </message>
    <message>
      <source>On %1$d of %2$d days, about %3$@ a day</source>
      <translation>%1$d av %2$d dagar, ca %3$@ per dag</translation>
    </message>
    <message>
      <source>On a screen now.</source>
      <translation>Vid skärmen just nu.</translation>
    </message>
    <message>
      <source>on a screen past %@</source>
      <translation>med skärm efter %@</translation>
    </message>
    <message>
      <source>On days with more than %@ on your iPhone</source>
      <translation>De dagar du har mer än %@ på din iPhone</translation>
    </message>
    <message>
      <source>On days you walk more than %@ steps</source>
      <translation>De dagar du går mer än %@ steg</translation>
    </message>
    <message>
      <source>On days you work out</source>
      <translation>De dagar du tränar</translation>
    </message>
    <message>
      <source>On mornings your HRV is below your usual %d ms</source>
      <translation>De morgnar din HRV ligger under dina vanliga %d ms</translation>
    </message>
    <message>
      <source>On screens</source>
      <translation>Skärmtid</translation>
    </message>
    <message>
      <source>On screens in %d stretches, %@ in all.</source>
      <translation>Vid skärmen i %d pass, totalt %@.</translation>
    </message>
    <message>
      <source>On screens in one long stretch, %@ in all.</source>
      <translation>Vid skärmen i ett enda långt pass, totalt %@.</translation>
    </message>
    <message>
      <source>on screens since %@</source>
      <translation>skärmtid sedan %@</translation>
    </message>
    <message>
      <source>On screens, a day</source>
      <translation>Skärmtid per dag</translation>
    </message>
    <message>
      <source>On the Mac</source>
      <translation>Vid datorn</translation>
    </message>
    <message>
      <source>One mark is a day</source>
      <translation>Ett streck är en dag</translation>
    </message>
    <message>
      <source>Open Page</source>
      <translation>Öppna sidan</translation>
    </message>
    <message>
      <source>Open Settings…</source>
      <translation>Åtgärda åtkomst…</translation>
    </message>
    <message>
      <source>Open Tracking Settings…</source>
      <translation>Öppna registreringsinställningar…</translation>
    </message>
    <message>
      <source>Open Velmora</source>
      <translation>Öppna Velmora</translation>
    </message>
    <message>
      <source>Open Velmora when you log in</source>
      <translation>Öppna Velmora vid inloggning</translation>
    </message>
    <message>
      <source>Open Velmora…</source>
      <translation>Öppna Velmora…</translation>
    </message>
    <message>
      <source>Open Website</source>
      <translation>Öppna webbplatsen</translation>
    </message>
    <message>
      <source>Open your browser to finish.</source>
      <translation>Öppna webbläsaren för att slutföra.</translation>
    </message>
    <message>
      <source>Opens a menu.</source>
      <translation>Öppnar en meny.</translation>
    </message>
    <message>
      <source>Optional</source>
      <translation>Valfritt</translation>
    </message>
    <message>
      <source>Other Devices</source>
      <translation>Andra enheter</translation>
    </message>
    <message>
      <source>Other Mac</source>
      <translation>Mac</translation>
    </message>
    <message>
      <source>Out moving at %@.</source>
      <translation>I rörelse vid %@.</translation>
    </message>
    <message>
      <source>Overview</source>
      <translation>Översikt</translation>
    </message>
    <message>
      <source>Page titles and addresses</source>
      <translation>Sidtitlar och adresser</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Sidor</translation>
    </message>
    <message>
      <source>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</source>
      <translation>Sidor på en dold sajt och dess underdomäner sparas bara som tid i webbläsaren.</translation>
    </message>
    <message>
      <source>Pattern</source>
      <translation>Mönster</translation>
    </message>
    <message>
      <source>Patterns</source>
      <translation>Mönster</translation>
    </message>
    <message>
      <source>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</source>
      <translation>Mönster visas efter %d dagar med skärmtid och sömn. Lev bara som vanligt.</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pausa</translation>
    </message>
    <message>
      <source>Pause 1 Hour</source>
      <translation>Pausa 1 timme</translation>
    </message>
    <message>
      <source>Pause for 1 Hour</source>
      <translation>Pausa i 1 timme</translation>
    </message>
    <message>
      <source>Pause Recording</source>
      <translation>Pausa registreringen</translation>
    </message>
    <message>
      <source>Pause Until Tomorrow</source>
      <translation>Pausa till i morgon</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>Pausad</translation>
    </message>
    <message>
      <source>Paused until %@</source>
      <translation>Pausad till %@</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>Telefon</translation>
    </message>
    <message>
      <source>Phone call</source>
      <translation>Samtal</translation>
    </message>
    <message>
      <source>Photos</source>
      <translation>Bilder</translation>
    </message>
    <message>
      <source>Pick how your day looks</source>
      <translation>Välj hur din dag ser ut</translation>
    </message>
    <message>
      <source>Podcasts</source>
      <translation>Podcaster</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>Föregående</translation>
    </message>
    <message>
      <source>Previous Month</source>
      <translation>Föregående månad</translation>
    </message>
    <message>
      <source>Privacy</source>
      <translation>Integritet</translation>
    </message>
    <message>
      <source>Privacy Policy</source>
      <translation>Integritetspolicy</translation>
    </message>
    <message>
      <source>Private browsing</source>
      <translation>Privat surfning</translation>
    </message>
    <message>
      <source>Putting your days together…</source>
      <translation>Sätter ihop dina dagar…</translation>
    </message>
    <message>
      <source>QQ</source>
      <translation>QQ</translation>
    </message>
    <message>
      <source>Quit Velmora</source>
      <translation>Avsluta Velmora</translation>
    </message>
    <message>
      <source>Range</source>
      <translation>Period</translation>
    </message>
    <message>
      <source>Read your browsers' history. Nothing from before Velmora needed it.</source>
      <translation>Webbläsarhistoriken är läst. Det fanns inget att komplettera från tiden före Velmora.</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>Läsning</translation>
    </message>
    <message>
      <source>Reading…</source>
      <translation>Läser…</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Registrerar</translation>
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
      <translation>Öppna igen nu</translation>
    </message>
    <message>
      <source>Resting HR</source>
      <translation>Vilopuls</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>Återuppta</translation>
    </message>
    <message>
      <source>Resume Recording</source>
      <translation>Återuppta registreringen</translation>
    </message>
    <message>
      <source>Safari</source>
      <translation>Safari</translation>
    </message>
    <message>
      <source>Safari's history needs Full Disk Access.</source>
      <translation>Safaris historik gick inte att läsa.</translation>
    </message>
    <message>
      <source>Same as macOS</source>
      <translation>Samma som systemet</translation>
    </message>
    <message>
      <source>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</source>
      <translation>Samma dagar, samma siffror, sex sätt att rita dem. Du kan byta när som helst i inställningarna.</translation>
    </message>
    <message>
      <source>Saved %@ records.</source>
      <translation>Sparade poster: %@</translation>
    </message>
    <message>
      <source>Screens %@</source>
      <translation>Skärm %@</translation>
    </message>
    <message>
      <source>screens take up %d percentage points less of your waking time</source>
      <translation>tar skärmar %d procentenheter mindre av din vakna tid</translation>
    </message>
    <message>
      <source>screens take up %d percentage points more of your waking time</source>
      <translation>tar skärmar %d procentenheter mer av din vakna tid</translation>
    </message>
    <message>
      <source>Sea</source>
      <translation>Hav</translation>
    </message>
    <message>
      <source>Search</source>
      <translation>Sök</translation>
    </message>
    <message>
      <source>Search and lookup</source>
      <translation>Sökning</translation>
    </message>
    <message>
      <source>Search cleared</source>
      <translation>Sökningen rensad</translation>
    </message>
    <message>
      <source>Search sites and pages</source>
      <translation>Sök sajter och sidor</translation>
    </message>
    <message>
      <source>Select a row to see when it happened, its pages, and what to do with it.</source>
      <translation>Markera en rad för att se när det var, dess sidor och vad du kan göra med den.</translation>
    </message>
    <message>
      <source>Send Feedback…</source>
      <translation>Skicka feedback…</translation>
    </message>
    <message>
      <source>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</source>
      <translation>Skickar ett slumpat installations-id, vilka delar av Velmora du öppnar och om synkningen fungerade. Aldrig fönstertitlar, webbadresser, appnamn eller sömn- och hjärtvärden.</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Inställningar</translation>
    </message>
    <message>
      <source>Settings…</source>
      <translation>Inställningar…</translation>
    </message>
    <message>
      <source>Shopping</source>
      <translation>Shopping</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>Visa</translation>
    </message>
    <message>
      <source>Show %@ again</source>
      <translation>Visa %@ igen</translation>
    </message>
    <message>
      <source>Show All</source>
      <translation>Visa allt</translation>
    </message>
    <message>
      <source>Show Data Folder</source>
      <translation>Visa datamappen</translation>
    </message>
    <message>
      <source>Show in Finder</source>
      <translation>Visa i Filer</translation>
    </message>
    <message>
      <source>Show my days in Velmora on iPhone</source>
      <translation>Visa mina dagar i Velmora på iPhone</translation>
    </message>
    <message>
      <source>Show these as</source>
      <translation>Visa dem som</translation>
    </message>
    <message>
      <source>Sites you visit most</source>
      <translation>Sajter du besöker mest</translation>
    </message>
    <message>
      <source>Sleep %@</source>
      <translation>Sömn %@</translation>
    </message>
    <message>
      <source>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</source>
      <translation>Sömn- och hjärtdata kommer in. Uppdatera Velmora på din iPhone för att få med steg och träning.</translation>
    </message>
    <message>
      <source>Sleep and heart data come from Apple Health, sent straight from your iPhone.</source>
      <translation>Sömn- och hjärtdata kommer från Apple Hälsa, direkt från din iPhone.</translation>
    </message>
    <message>
      <source>Sleep, heart and movement</source>
      <translation>Sömn, hjärta och rörelse</translation>
    </message>
    <message>
      <source>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them straight to this Mac over your Wi-Fi.</source>
      <translation>Sömn, puls, steg och träning från Apple Hälsa, ett år bakåt. Velmora på din iPhone skickar dem direkt till den här datorn via ditt wifi.</translation>
    </message>
    <message>
      <source>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</source>
      <translation>Sömn, skärmar och tiden däremellan, sparat åt dig. Inget att logga, inget att tagga.</translation>
    </message>
    <message>
      <source>So far, a usual day: %@.</source>
      <translation>En vanlig dag hittills: %@.</translation>
    </message>
    <message>
      <source>Social</source>
      <translation>Sociala medier</translation>
    </message>
    <message>
      <source>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</source>
      <translation>Vissa sajter och appar är inte kategoriserade än. Högerklicka i listan för att välja typ.</translation>
    </message>
    <message>
      <source>Sort…</source>
      <translation>Kategorisera…</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>Källor</translation>
    </message>
    <message>
      <source>Spotify</source>
      <translation>Spotify</translation>
    </message>
    <message>
      <source>Stars</source>
      <translation>Stjärnor</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>Steg</translation>
    </message>
    <message>
      <source>Still on a screen at midnight.</source>
      <translation>Fortfarande vid skärmen vid midnatt.</translation>
    </message>
    <message>
      <source>Stop</source>
      <translation>Sluta</translation>
    </message>
    <message>
      <source>Stop naming %@</source>
      <translation>Sluta spara bara tid för %@</translation>
    </message>
    <message>
      <source>Stretches</source>
      <translation>Pass</translation>
    </message>
    <message>
      <source>switches an hour</source>
      <translation>byten i timmen</translation>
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
      <translation>Det fungerade inte, och inget ändrades.</translation>
    </message>
    <message>
      <source>The app is hidden.</source>
      <translation>Appen är dold.</translation>
    </message>
    <message>
      <source>The change couldn't be saved</source>
      <translation>Ändringen kunde inte sparas</translation>
    </message>
    <message>
      <source>The file belongs to another program.</source>
      <translation>Filen tillhör ett annat program.</translation>
    </message>
    <message>
      <source>The login item couldn't be changed</source>
      <translation>Inloggningsobjektet kunde inte ändras</translation>
    </message>
    <message>
      <source>The look changes the main window, the menu bar and the Dock icon here, and Velmora on your iPhone.</source>
      <translation>Utseendet ändrar huvudfönstret, dess ikon och ikonen i systemfältet här, och Velmora på din iPhone.</translation>
    </message>
    <message>
      <source>The records could not be read.</source>
      <translation>Det gick inte att läsa data.</translation>
    </message>
    <message>
      <source>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</source>
      <translation>Gårdagen i en mening, en gång mellan 9 och 12. Inget annat.</translation>
    </message>
    <message>
      <source>The tick is your usual</source>
      <translation>Strecket visar ditt vanliga</translation>
    </message>
    <message>
      <source>This copy wasn't installed as a package. Update it the way you installed it.</source>
      <translation>Den här kopian installerades inte som ett paket. Uppdatera den på samma sätt som du installerade den.</translation>
    </message>
    <message>
      <source>This day</source>
      <translation>Den här dagen</translation>
    </message>
    <message>
      <source>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</source>
      <translation>Det här skrivbordet berättar inte för andra appar vilket fönster som är aktivt. Det gör GNOME, KDE Plasma, Sway och X11-skrivbord.</translation>
    </message>
    <message>
      <source>This Mac</source>
      <translation>Den här datorn</translation>
    </message>
    <message>
      <source>This month</source>
      <translation>Den här månaden</translation>
    </message>
    <message>
      <source>This month by type</source>
      <translation>Månaden per typ</translation>
    </message>
    <message>
      <source>This month fills in as your days go by.</source>
      <translation>Månaden fylls på allteftersom dagarna går.</translation>
    </message>
    <message>
      <source>This week</source>
      <translation>Den här veckan</translation>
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
      <translation>Tid i fjälljus. En bergskam för varje dag.</translation>
    </message>
    <message>
      <source>Time by the hourglass. A fall of sand for every day.</source>
      <translation>Tid efter timglaset. En sandstråle för varje dag.</translation>
    </message>
    <message>
      <source>Time by the phases. A moon for every day.</source>
      <translation>Tid i månfaser. En måne för varje dag.</translation>
    </message>
    <message>
      <source>Time by the tides. A wave for every day.</source>
      <translation>Tid efter tidvattnet. En våg för varje dag.</translation>
    </message>
    <message>
      <source>Time by the turning sky. An arc for every day.</source>
      <translation>Tid efter himlens gång. En båge för varje dag.</translation>
    </message>
    <message>
      <source>Time by tree rings. A ring for every day.</source>
      <translation>Tid i årsringar. En ring för varje dag.</translation>
    </message>
    <message>
      <source>Time by type</source>
      <translation>Tid per typ</translation>
    </message>
    <message>
      <source>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</source>
      <translation>Tid i en dold app räknas ändå som skärmtid, som ”Dold”, utan appnamn, fönster eller sida.</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points less of your waking time</source>
      <translation>tar skärmfri tid %d procentenheter mindre av din vakna tid</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points more of your waking time</source>
      <translation>tar skärmfri tid %d procentenheter mer av din vakna tid</translation>
    </message>
    <message>
      <source>Time Only</source>
      <translation>Bara tid</translation>
    </message>
    <message>
      <source>Times back</source>
      <translation>Besök</translation>
    </message>
    <message>
      <source>Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on this Mac, so your months and patterns start with months instead of days.</source>
      <translation>Timing har sparat apparna du använde på din Mac. Velmora läser dem en gång, här på datorn, så att månader och mönster bygger på månader i stället för dagar.</translation>
    </message>
    <message>
      <source>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</source>
      <translation>För att visa namn och ikoner för appar på dina andra enheter slår Velmora upp deras id i Apples öppna App Store-katalog. Inget om dig skickas.</translation>
    </message>
    <message>
      <source>Today</source>
      <translation>I dag</translation>
    </message>
    <message>
      <source>today</source>
      <translation>i dag</translation>
    </message>
    <message>
      <source>Today: %@</source>
      <translation>I dag: %@</translation>
    </message>
    <message>
      <source>Tracking</source>
      <translation>Registrering</translation>
    </message>
    <message>
      <source>Try again later.</source>
      <translation>Försök igen senare.</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Typ</translation>
    </message>
    <message>
      <source>Type, %@</source>
      <translation>Typ, %@</translation>
    </message>
    <message>
      <source>Unbroken at the Mac</source>
      <translation>I ett sträck vid datorn</translation>
    </message>
    <message>
      <source>Unbroken: 45 minutes or more with few app switches</source>
      <translation>I ett sträck: minst 45 minuter med få appbyten</translation>
    </message>
    <message>
      <source>Uncategorized</source>
      <translation>Okategoriserat</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Okänd</translation>
    </message>
    <message>
      <source>Unnamed site</source>
      <translation>Namnlös sajt</translation>
    </message>
    <message>
      <source>Until %@</source>
      <translation>till %@</translation>
    </message>
    <message>
      <source>Until Tomorrow</source>
      <translation>Till i morgon</translation>
    </message>
    <message>
      <source>Up at %@.</source>
      <translation>Uppe vid %@.</translation>
    </message>
    <message>
      <source>Update to %@ and Reopen</source>
      <translation>Uppdatera till %@ och öppna igen</translation>
    </message>
    <message>
      <source>Updates arrive through PackageKit, free software under the GNU GPL.</source>
      <translation>Uppdateringar kommer via PackageKit, fri programvara under GNU GPL.</translation>
    </message>
    <message>
      <source>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</source>
      <translation>Uppdateringar kommer via PackageKit, som saknas på det här systemet. Använd pakethanteraren i stället.</translation>
    </message>
    <message>
      <source>Usually asleep by %@.</source>
      <translation>Du somnar oftast vid %@.</translation>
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
      <translation>Velmora %@ finns nu</translation>
    </message>
    <message>
      <source>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</source>
      <translation>Velmora frågar webbläsare via skrivbordets tillgänglighetstjänst, som inte körs. Installera at-spi2-core och logga in igen.</translation>
    </message>
    <message>
      <source>Velmora can't be updated</source>
      <translation>Velmora kan inte uppdateras</translation>
    </message>
    <message>
      <source>Velmora can't open its records</source>
      <translation>Velmora kan inte öppna sina data</translation>
    </message>
    <message>
      <source>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</source>
      <translation>Velmora kunde inte skriva sin post i mappen för autostart, så allt är som förut. Kontrollera att du kan skriva i den mappen och försök igen.</translation>
    </message>
    <message>
      <source>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</source>
      <translation>Velmora kunde inte skriva till sina data, så allt är som förut. Kontrollera att det finns plats på disken och försök igen.</translation>
    </message>
    <message>
      <source>Velmora found no earlier records on this Mac, so it starts from today. Come back this evening: your day will already have a shape.</source>
      <translation>Velmora hittade inga tidigare data på den här datorn och börjar därför i dag. Kom tillbaka i kväll, då har din dag redan tagit form.</translation>
    </message>
    <message numerus="yes">
      <source>Velmora found your last %d days</source>
      <translation>
        <numerusform>Velmora hittade %d dag</numerusform>
        <numerusform>Velmora hittade dina senaste %d dagar</numerusform>
      </translation>
    </message>
    <message>
      <source>Velmora is up to date</source>
      <translation>Du har den senaste versionen av Velmora</translation>
    </message>
    <message>
      <source>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</source>
      <translation>Velmora behöver ett litet GNOME-tillägg, men alla tillägg är avstängda. Slå på dem i appen Tillägg och försök igen.</translation>
    </message>
    <message>
      <source>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</source>
      <translation>Velmora läser adressen i den aktiva fliken för att visa vilka sajter och sidor din tid gick till. Privata fönster och inkognitofönster tas inte med. Firefox går inte att läsa.</translation>
    </message>
    <message>
      <source>Velmora Settings</source>
      <translation>Inställningar för Velmora</translation>
    </message>
    <message>
      <source>Velmora switches language when it opens again.</source>
      <translation>Velmora byter språk vid nästa start.</translation>
    </message>
    <message>
      <source>Version %@ (%@)</source>
      <translation>Version %@ (%@)</translation>
    </message>
    <message>
      <source>Video and music</source>
      <translation>Video och musik</translation>
    </message>
    <message>
      <source>vs. the month before</source>
      <translation>mot månaden innan</translation>
    </message>
    <message>
      <source>vs. the week before</source>
      <translation>mot veckan innan</translation>
    </message>
    <message>
      <source>vs. your last 7 days</source>
      <translation>mot dina senaste 7 dagar</translation>
    </message>
    <message>
      <source>Watch</source>
      <translation>Watch</translation>
    </message>
    <message>
      <source>Website</source>
      <translation>Webbplats</translation>
    </message>
    <message>
      <source>Websites</source>
      <translation>Webbplatser</translation>
    </message>
    <message>
      <source>Websites and pages</source>
      <translation>Webbplatser och sidor</translation>
    </message>
    <message>
      <source>WeChat</source>
      <translation>WeChat</translation>
    </message>
    <message>
      <source>Week</source>
      <translation>Vecka</translation>
    </message>
    <message>
      <source>Weibo</source>
      <translation>Weibo</translation>
    </message>
    <message>
      <source>Welcome to Velmora</source>
      <translation>Välkommen till Velmora</translation>
    </message>
    <message>
      <source>What %d days of your days say</source>
      <translation>Vad %d dagar berättar</translation>
    </message>
    <message>
      <source>What %d months of your days say</source>
      <translation>Vad %d månader berättar</translation>
    </message>
    <message>
      <source>What %d weeks of your days say</source>
      <translation>Vad %d veckor berättar</translation>
    </message>
    <message>
      <source>What 1 day of your days says</source>
      <translation>Vad 1 dag berättar</translation>
    </message>
    <message>
      <source>WhatsApp</source>
      <translation>WhatsApp</translation>
    </message>
    <message>
      <source>Where the Time Went</source>
      <translation>Vart tiden tog vägen</translation>
    </message>
    <message>
      <source>Where your 24 hours go</source>
      <translation>Vart dina 24 timmar tar vägen</translation>
    </message>
    <message>
      <source>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac.</source>
      <translation>Vilken app och sajt som är aktiv, och om du sitter vid tangentbordet. Fönstertitlar stannar på den här datorn.</translation>
    </message>
    <message>
      <source>Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. Private windows are left out.</source>
      <translation>Vilken sajt och sida varje minut i webbläsaren gick till. När du tillåter det slås skrivbordets tillgänglighetstjänst på; starta sedan om webbläsaren. Privata fönster tas inte med.</translation>
    </message>
    <message>
      <source>While paused nothing is recorded. The time shows as no record, not as time away.</source>
      <translation>Under en paus registreras inget. Tiden visas som en lucka, inte som frånvaro.</translation>
    </message>
    <message>
      <source>Window titles</source>
      <translation>Fönstertitlar</translation>
    </message>
    <message>
      <source>Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</source>
      <translation>Fönstertitlar och webbadresser stannar på den här datorn. Sömn- och hjärtdata kommer från Velmora på din iPhone, och din dagsöversikt går tillbaka dit, direkt via ditt wifi. Vi ser inget av det.</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>Fönster</translation>
    </message>
    <message>
      <source>with a screen right before sleep</source>
      <translation>med skärm precis före sömnen</translation>
    </message>
    <message>
      <source>with a workout</source>
      <translation>med träning</translation>
    </message>
    <message>
      <source>with fewer</source>
      <translation>med färre</translation>
    </message>
    <message>
      <source>with less</source>
      <translation>med mindre</translation>
    </message>
    <message>
      <source>with lower HRV</source>
      <translation>med lägre HRV</translation>
    </message>
    <message>
      <source>with more phone time</source>
      <translation>med mer mobiltid</translation>
    </message>
    <message>
      <source>with more steps</source>
      <translation>med fler steg</translation>
    </message>
    <message>
      <source>With these off, Velmora keeps only which app or site, and for how long.</source>
      <translation>När de är av sparar Velmora bara vilken app eller sajt, och hur länge.</translation>
    </message>
    <message>
      <source>without</source>
      <translation>utan</translation>
    </message>
    <message>
      <source>Work and browsing</source>
      <translation>Arbete och surf</translation>
    </message>
    <message>
      <source>Work tools</source>
      <translation>Arbetsverktyg</translation>
    </message>
    <message>
      <source>X</source>
      <translation>X</translation>
    </message>
    <message>
      <source>Yesterday</source>
      <translation>I går</translation>
    </message>
    <message>
      <source>Yesterday in one line, each morning</source>
      <translation>Gårdagen på en rad, varje morgon</translation>
    </message>
    <message>
      <source>You can turn these on later in Settings › Sources.</source>
      <translation>Du kan slå på dem senare under Inställningar › Källor.</translation>
    </message>
    <message>
      <source>you fall asleep %@ earlier</source>
      <translation>somnar du %@ tidigare</translation>
    </message>
    <message>
      <source>you fall asleep %@ later</source>
      <translation>somnar du %@ senare</translation>
    </message>
    <message>
      <source>you sleep %@ less</source>
      <translation>sover du %@ mindre</translation>
    </message>
    <message>
      <source>you sleep %@ more</source>
      <translation>sover du %@ mer</translation>
    </message>
    <message>
      <source>You slept %@ less than usual.</source>
      <translation>Du sov %@ mindre än vanligt.</translation>
    </message>
    <message>
      <source>You slept %@ more than usual.</source>
      <translation>Du sov %@ mer än vanligt.</translation>
    </message>
    <message>
      <source>you spend %@ less on your iPhone</source>
      <translation>lägger du %@ mindre på din iPhone</translation>
    </message>
    <message>
      <source>you spend %@ more on your iPhone</source>
      <translation>lägger du %@ mer på din iPhone</translation>
    </message>
    <message>
      <source>You were on screens %@ less than usual.</source>
      <translation>Du hade %@ mindre skärmtid än vanligt.</translation>
    </message>
    <message>
      <source>You were on screens %@ more than usual.</source>
      <translation>Du hade %@ mer skärmtid än vanligt.</translation>
    </message>
    <message>
      <source>You're set. Your days since %@ are ready.</source>
      <translation>Klart. Dina dagar från och med %@ är redo.</translation>
    </message>
    <message>
      <source>Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks show which sites the time went to.</source>
      <translation>Dina webbläsare har sin egen historik. Velmora läser den en gång, här på datorn, så att även tidigare veckor visar vilka sajter tiden gick till.</translation>
    </message>
    <message>
      <source>Your browsing before today</source>
      <translation>Ditt tidigare surfande</translation>
    </message>
    <message>
      <source>Your Data</source>
      <translation>Dina data</translation>
    </message>
    <message>
      <source>Your day starts here. Velmora fills this in as it goes, nothing to log.</source>
      <translation>Här börjar din dag. Velmora fyller i den efter hand, du behöver inte logga något.</translation>
    </message>
    <message>
      <source>Your earlier records are brought in.</source>
      <translation>Dina tidigare uppgifter är inlästa.</translation>
    </message>
    <message>
      <source>Your first day starts now</source>
      <translation>Din första dag börjar nu</translation>
    </message>
    <message>
      <source>Your history in Timing</source>
      <translation>Din historik i Timing</translation>
    </message>
    <message>
      <source>Your iPhone and the last four weeks</source>
      <translation>Din iPhone och de senaste fyra veckorna</translation>
    </message>
    <message>
      <source>Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources.</source>
      <translation>Apptiden på din iPhone visas här om du kopierar användningshistoriken från en Mac till den här datorn. Välj enheter under Inställningar › Källor.</translation>
    </message>
    <message>
      <source>Your last %d days</source>
      <translation>Dina senaste %d dagar</translation>
    </message>
    <message>
      <source>Your records and settings stay as they are.</source>
      <translation>Dina data och inställningar förblir som de är.</translation>
    </message>
    <message>
      <source>Your software sources offer no newer version.</source>
      <translation>Dina programkällor har ingen nyare version.</translation>
    </message>
    <message>
      <source>Your types and their hours</source>
      <translation>Dina typer och deras tider</translation>
    </message>
    <message>
      <source>Your usual</source>
      <translation>Ditt vanliga</translation>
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
      <translation>© Velmoras utvecklare</translation>
    </message>
    <message>
      <source>打不开数据库</source>
      <translation>Databasen går inte att öppna.</translation>
    </message>
  </context>
</TS>
