<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
  <context>
    <name>Velmora</name>
    <message>
      <source>%1$@ to %2$@</source>
      <translation>%1$@ tot %2$@</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ less than usual.</source>
      <translation>%1$@ kostte %2$@ minder dan normaal.</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ more than usual.</source>
      <translation>%1$@ kostte %2$@ meer dan normaal.</translation>
    </message>
    <message>
      <source>%1$d more under a minute, %2$@ in all</source>
      <translation>Nog %1$d onder een minuut, in totaal %2$@</translation>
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
      <translation>%@ slaap</translation>
    </message>
    <message>
      <source>%@ in hidden apps</source>
      <translation>%@ in verborgen apps</translation>
    </message>
    <message>
      <source>%@ is hidden.</source>
      <translation>%@ is verborgen.</translation>
    </message>
    <message>
      <source>%@ is shown again.</source>
      <translation>%@ wordt weer getoond.</translation>
    </message>
    <message>
      <source>%@ less</source>
      <translation>%@ minder</translation>
    </message>
    <message>
      <source>%@ less than usual</source>
      <translation>%@ minder dan normaal</translation>
    </message>
    <message>
      <source>%@ more</source>
      <translation>%@ meer</translation>
    </message>
    <message>
      <source>%@ more than usual</source>
      <translation>%@ meer dan normaal</translation>
    </message>
    <message>
      <source>%@ moving</source>
      <translation>%@ beweging</translation>
    </message>
    <message>
      <source>%@ of %@ at the Mac</source>
      <translation>%@ van %@ achter de computer</translation>
    </message>
    <message>
      <source>%@ of waking hours</source>
      <translation>%@ van je wakkere uren</translation>
    </message>
    <message>
      <source>%@ off screen</source>
      <translation>%@ zonder scherm</translation>
    </message>
    <message>
      <source>%@ on screens</source>
      <translation>%@ schermtijd</translation>
    </message>
    <message>
      <source>%@ steps</source>
      <translation>%@ stappen</translation>
    </message>
    <message>
      <source>%@, %@.</source>
      <translation>%@ %@.</translation>
    </message>
    <message>
      <source>%@: %@ less a day than %@</source>
      <translation>%@: %@ minder per dag dan in %@</translation>
    </message>
    <message>
      <source>%@: %@ more a day than %@</source>
      <translation>%@: %@ meer per dag dan in %@</translation>
    </message>
    <message numerus="yes">
      <source>%d apps</source>
      <translation>
        <numerusform>%d app</numerusform>
        <numerusform>%d apps</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d apps on your other devices</source>
      <translation>
        <numerusform>%d app op je andere apparaten</numerusform>
        <numerusform>%d apps op je andere apparaten</numerusform>
      </translation>
    </message>
    <message>
      <source>%d days %@</source>
      <translation>%d dagen %@</translation>
    </message>
    <message>
      <source>%d days with no screen records on this Mac are left out.</source>
      <translation>%d dagen zonder schermgegevens op deze computer tellen niet mee.</translation>
    </message>
    <message>
      <source>%d min</source>
      <translation>%d min</translation>
    </message>
    <message numerus="yes">
      <source>%d moments, point at the strip to see each one</source>
      <translation>
        <numerusform>%d moment, wijs de strook aan om het te zien</numerusform>
        <numerusform>%d momenten, wijs de strook aan om ze te zien</numerusform>
      </translation>
    </message>
    <message>
      <source>%d more</source>
      <translation>Nog %d</translation>
    </message>
    <message>
      <source>%d nights %@</source>
      <translation>%d nachten %@</translation>
    </message>
    <message numerus="yes">
      <source>%d results</source>
      <translation>
        <numerusform>%d resultaat</numerusform>
        <numerusform>%d resultaten</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d sites</source>
      <translation>
        <numerusform>%d site</numerusform>
        <numerusform>%d sites</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d sites, %d hours of past browser time, put back where they belong.</source>
      <translation>
        <numerusform>%d site en %d uur eerdere browsertijd op hun plek gezet.</numerusform>
        <numerusform>%d sites en %d uur eerdere browsertijd op hun plek gezet.</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d stretches</source>
      <translation>
        <numerusform>%d sessie</numerusform>
        <numerusform>%d sessies</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d switches</source>
      <translation>
        <numerusform>%d wissel</numerusform>
        <numerusform>%d wissels</numerusform>
      </translation>
    </message>
    <message>
      <source>%d%% of this time</source>
      <translation>%d%% van deze tijd</translation>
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
      <translation>1 dag zonder schermgegevens op deze computer telt niet mee.</translation>
    </message>
    <message>
      <source>1 night %@</source>
      <translation>1 nacht %@</translation>
    </message>
    <message>
      <source>&lt;1 min</source>
      <translation>&lt;1 min</translation>
    </message>
    <message>
      <source>A day much like your usual one.</source>
      <translation>Een dag zoals de meeste.</translation>
    </message>
    <message>
      <source>A fall of sand is a day, its pile the total</source>
      <translation>Een straal zand is een dag, het hoopje het totaal</translation>
    </message>
    <message>
      <source>A moon is a day, fuller with more screen time</source>
      <translation>Een maan is een dag, voller bij meer schermtijd</translation>
    </message>
    <message>
      <source>A quiet day on this Mac.</source>
      <translation>Een rustige dag op deze computer.</translation>
    </message>
    <message>
      <source>A ridge is a day</source>
      <translation>Een bergkam is een dag</translation>
    </message>
    <message>
      <source>A ring is a day</source>
      <translation>Een ring is een dag</translation>
    </message>
    <message>
      <source>A usual day: %@.</source>
      <translation>Een gewone dag: %@.</translation>
    </message>
    <message>
      <source>A wave is a day</source>
      <translation>Een golf is een dag</translation>
    </message>
    <message>
      <source>About %1$@ a day, mostly %2$@–%3$@</source>
      <translation>Ongeveer %1$@ per dag, vooral %2$@–%3$@</translation>
    </message>
    <message>
      <source>About %@ a day, spread through the day</source>
      <translation>Ongeveer %@ per dag, verspreid over de dag</translation>
    </message>
    <message>
      <source>about the same</source>
      <translation>ongeveer gelijk</translation>
    </message>
    <message>
      <source>About Velmora</source>
      <translation>Over Velmora</translation>
    </message>
    <message>
      <source>active</source>
      <translation>actief</translation>
    </message>
    <message>
      <source>Adult sites</source>
      <translation>Sites voor volwassenen</translation>
    </message>
    <message>
      <source>after 7 hours or more</source>
      <translation>na 7 uur of meer</translation>
    </message>
    <message>
      <source>After nights under 6½ hours of sleep</source>
      <translation>Na nachten met minder dan 6½ uur slaap</translation>
    </message>
    <message>
      <source>after short nights</source>
      <translation>na korte nachten</translation>
    </message>
    <message>
      <source>After three days of screens, Velmora starts comparing each day with your usual one.</source>
      <translation>Na drie dagen schermtijd gaat Velmora elke dag met je gewone dag vergelijken.</translation>
    </message>
    <message>
      <source>AI</source>
      <translation>AI</translation>
    </message>
    <message>
      <source>AI and learning</source>
      <translation>AI en leren</translation>
    </message>
    <message>
      <source>Alipay</source>
      <translation>Alipay</translation>
    </message>
    <message>
      <source>Allow %@…</source>
      <translation>%@ toestaan…</translation>
    </message>
    <message>
      <source>Allow Full Disk Access in Settings › Sources so Velmora can read your last four weeks, and patterns appear right away.</source>
      <translation>Laat Velmora bij Instellingen › Bronnen de gebruiksgeschiedenis van je Mac lezen, dan verschijnen er meteen patronen.</translation>
    </message>
    <message>
      <source>Allow Full Disk Access to see your other devices.</source>
      <translation>Laat Velmora de gebruiksgeschiedenis van je Mac lezen om je andere apparaten te zien.</translation>
    </message>
    <message>
      <source>Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out.</source>
      <translation>Sta Velmora toe het adres van het actieve tabblad te lezen en open je browser opnieuw. Privévensters worden overgeslagen.</translation>
    </message>
    <message>
      <source>Allow…</source>
      <translation>Toestaan…</translation>
    </message>
    <message>
      <source>Almost there. Log out and back in, and recording starts.</source>
      <translation>Bijna klaar. Meld je af en weer aan, dan begint het vastleggen.</translation>
    </message>
    <message>
      <source>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</source>
      <translation>Bijna klaar. Start %@ opnieuw, dan ziet Velmora welke site actief is.</translation>
    </message>
    <message>
      <source>An arc is a day</source>
      <translation>Een boog is een dag</translation>
    </message>
    <message>
      <source>Anonymous usage statistics</source>
      <translation>Anonieme gebruiksstatistieken</translation>
    </message>
    <message>
      <source>Another Mac is off at first: if you control it from this one, its time would count twice.</source>
      <translation>Een Mac staat eerst uit: als je hem vanaf deze computer bedient, zou de tijd dubbel tellen.</translation>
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
      <translation>Appwissels per uur</translation>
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
      <translation>Apps en vensters</translation>
    </message>
    <message>
      <source>Apps show up here as you use this Mac.</source>
      <translation>Apps verschijnen hier terwijl je deze computer gebruikt.</translation>
    </message>
    <message>
      <source>Apps you use most</source>
      <translation>Meestgebruikte apps</translation>
    </message>
    <message>
      <source>Apps, websites, pages and the sleep and heart data on this Mac go away and can't be brought back. Your settings stay. Data in Apple Health on your iPhone is not touched.</source>
      <translation>Apps, websites, pagina’s en de slaap- en hartgegevens op deze computer verdwijnen definitief. Je instellingen blijven, behalve de types die je zelf koos. Gegevens in Apple Gezondheid op je iPhone blijven ongemoeid.</translation>
    </message>
    <message>
      <source>Asleep</source>
      <translation>Slaap</translation>
    </message>
    <message>
      <source>Asleep %@ earlier than in %@</source>
      <translation>%@ eerder in slaap dan in %@</translation>
    </message>
    <message>
      <source>Asleep %@ later than in %@</source>
      <translation>%@ later in slaap dan in %@</translation>
    </message>
    <message>
      <source>Asleep, a night</source>
      <translation>Slaap per nacht</translation>
    </message>
    <message>
      <source>at or above it</source>
      <translation>gelijk of hoger</translation>
    </message>
    <message>
      <source>Away from screens</source>
      <translation>Zonder scherm</translation>
    </message>
    <message>
      <source>Away from screens %@ to %@.</source>
      <translation>Van %@ tot %@ zonder scherm.</translation>
    </message>
    <message>
      <source>Back %1$d times, %2$@ to %3$@</source>
      <translation>%1$d keer, %2$@ tot %3$@</translation>
    </message>
    <message>
      <source>Bilibili</source>
      <translation>Bilibili</translation>
    </message>
    <message>
      <source>Books</source>
      <translation>Boeken</translation>
    </message>
    <message>
      <source>Bring It In</source>
      <translation>Importeren</translation>
    </message>
    <message>
      <source>Brought in. Your days go back to %@.</source>
      <translation>Geïmporteerd. Je dagen gaan terug tot %@.</translation>
    </message>
    <message>
      <source>Browsers</source>
      <translation>Browsers</translation>
    </message>
    <message>
      <source>Caixin</source>
      <translation>Caixin</translation>
    </message>
    <message>
      <source>Calendar</source>
      <translation>Agenda</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>Camera</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuleren</translation>
    </message>
    <message>
      <source>Change how your day looks</source>
      <translation>Wijzig hoe je dag eruitziet</translation>
    </message>
    <message>
      <source>Chat and life</source>
      <translation>Chat en privé</translation>
    </message>
    <message>
      <source>ChatGPT</source>
      <translation>ChatGPT</translation>
    </message>
    <message>
      <source>Check for Updates…</source>
      <translation>Zoeken naar updates…</translation>
    </message>
    <message>
      <source>Checking for updates…</source>
      <translation>Bezig met zoeken naar updates…</translation>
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
      <translation>Klik op een sessie voor alle vensters en pagina’s</translation>
    </message>
    <message>
      <source>clicks</source>
      <translation>klikken</translation>
    </message>
    <message>
      <source>Compared with your last 14 days</source>
      <translation>Vergeleken met je laatste 14 dagen</translation>
    </message>
    <message>
      <source>Contact Us</source>
      <translation>Contact</translation>
    </message>
    <message>
      <source>Continue</source>
      <translation>Doorgaan</translation>
    </message>
    <message>
      <source>Copied</source>
      <translation>Gekopieerd</translation>
    </message>
    <message>
      <source>Copy Address</source>
      <translation>Adres kopiëren</translation>
    </message>
    <message>
      <source>Copy the diagnostic ID</source>
      <translation>Diagnose-ID kopiëren</translation>
    </message>
    <message>
      <source>Couldn't save: %@</source>
      <translation>Opslaan mislukt: %@</translation>
    </message>
    <message>
      <source>Counted by site in Websites</source>
      <translation>Bekijk per site</translation>
    </message>
    <message>
      <source>Data folder</source>
      <translation>Gegevensmap</translation>
    </message>
    <message>
      <source>Dating sites</source>
      <translation>Datingsites</translation>
    </message>
    <message>
      <source>Day</source>
      <translation>Dag</translation>
    </message>
    <message>
      <source>Day %1$d of %2$@</source>
      <translation>Dag %1$d van %2$@</translation>
    </message>
    <message>
      <source>Days</source>
      <translation>Dagen</translation>
    </message>
    <message>
      <source>Days recorded</source>
      <translation>Vastgelegde dagen</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Verwijderen</translation>
    </message>
    <message>
      <source>Delete All Data</source>
      <translation>Alles verwijderen</translation>
    </message>
    <message>
      <source>Delete All Data…</source>
      <translation>Alles verwijderen…</translation>
    </message>
    <message>
      <source>Delete everything Velmora has recorded?</source>
      <translation>Alles verwijderen wat Velmora heeft vastgelegd?</translation>
    </message>
    <message>
      <source>Desert</source>
      <translation>Woestijn</translation>
    </message>
    <message>
      <source>Details to Keep</source>
      <translation>Te bewaren details</translation>
    </message>
    <message>
      <source>Devices</source>
      <translation>Apparaten</translation>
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
      <translation>eerder gestopt</translation>
    </message>
    <message>
      <source>Douyin</source>
      <translation>Douyin</translation>
    </message>
    <message>
      <source>Drag across to look at part of it</source>
      <translation>Sleep om een deel te bekijken</translation>
    </message>
    <message>
      <source>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this Mac.</source>
      <translation>De vorm, de totalen en één zin van elke dag gaan via je wifi rechtstreeks naar Velmora op je iPhone. Namen van apps en websites alleen als je dat aanzet. Venstertitels en webadressen verlaten deze computer nooit.</translation>
    </message>
    <message>
      <source>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</source>
      <translation>Elk patroon vergelijkt twee soorten van je eigen dagen. Het is geen advies, alleen wat je dagen vertellen.</translation>
    </message>
    <message>
      <source>Each time you sit down at this Mac for five minutes or more shows up here.</source>
      <translation>Elke keer dat je vijf minuten of langer achter deze computer zit, zie je hier.</translation>
    </message>
    <message>
      <source>Edge</source>
      <translation>Edge</translation>
    </message>
    <message>
      <source>Everyday services</source>
      <translation>Dagelijkse zaken</translation>
    </message>
    <message>
      <source>Everything stays on this Mac.</source>
      <translation>Alles blijft op deze computer.</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Exporteren</translation>
    </message>
    <message>
      <source>Export as CSV…</source>
      <translation>Exporteren als CSV…</translation>
    </message>
    <message>
      <source>Finish Setting Up…</source>
      <translation>Instellen afronden…</translation>
    </message>
    <message>
      <source>First seen</source>
      <translation>Eerste keer</translation>
    </message>
    <message>
      <source>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</source>
      <translation>Van deze sites bewaart Velmora hoelang je er was, onder de naam die jij kiest, zonder adres en paginatitels. Een soort aanzetten verandert ook wat al is vastgelegd. Stoppen geldt alleen voor nieuwe bezoeken.</translation>
    </message>
    <message>
      <source>Forest</source>
      <translation>Bos</translation>
    </message>
    <message>
      <source>from first to last</source>
      <translation>van begin tot eind</translation>
    </message>
    <message>
      <source>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</source>
      <translation>Deze site wordt voortaan vastgelegd onder een naam die jij kiest, zonder adres of paginatitels. Wat al is vastgelegd verandert ook, en dat is niet terug te draaien.</translation>
    </message>
    <message>
      <source>Gambling and betting sites</source>
      <translation>Goksites</translation>
    </message>
    <message>
      <source>Games and fun</source>
      <translation>Games en vermaak</translation>
    </message>
    <message>
      <source>General</source>
      <translation>Algemeen</translation>
    </message>
    <message>
      <source>Get the iPhone App</source>
      <translation>iPhone-app ophalen</translation>
    </message>
    <message>
      <source>Give your account permission to read %@ and everything in it.</source>
      <translation>Geef je account leesrechten voor %@ en alles daarin.</translation>
    </message>
    <message>
      <source>Gmail</source>
      <translation>Gmail</translation>
    </message>
    <message>
      <source>Health</source>
      <translation>Gezondheid</translation>
    </message>
    <message>
      <source>Hidden</source>
      <translation>Verborgen</translation>
    </message>
    <message>
      <source>Hidden Apps</source>
      <translation>Verborgen apps</translation>
    </message>
    <message>
      <source>Hidden Websites</source>
      <translation>Verborgen websites</translation>
    </message>
    <message>
      <source>Hide</source>
      <translation>Verbergen</translation>
    </message>
    <message>
      <source>Hide a website</source>
      <translation>Website verbergen</translation>
    </message>
    <message>
      <source>Hide an App…</source>
      <translation>App verbergen…</translation>
    </message>
    <message>
      <source>Hide This App</source>
      <translation>Deze app verbergen</translation>
    </message>
    <message>
      <source>Hide This Site</source>
      <translation>Deze site verbergen</translation>
    </message>
    <message>
      <source>How last week's time by type compared with the week before.</source>
      <translation>De tijd per type van vorige week, vergeleken met de week ervoor.</translation>
    </message>
    <message>
      <source>HRV</source>
      <translation>HRV</translation>
    </message>
    <message>
      <source>In these %1$d days, you were on screens most around %2$@.</source>
      <translation>In deze %1$d dagen zat je rond %2$@ het meest achter een scherm.</translation>
    </message>
    <message>
      <source>Include top apps and websites</source>
      <translation>Meestgebruikte apps en websites meesturen</translation>
    </message>
    <message>
      <source>Instagram</source>
      <translation>Instagram</translation>
    </message>
    <message>
      <source>Install and Reopen</source>
      <translation>Installeren en heropenen</translation>
    </message>
    <message>
      <source>Installing Velmora %@…</source>
      <translation>Velmora %@ wordt geïnstalleerd…</translation>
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
      <translation>Hiervoor is toestemming van een beheerder nodig.</translation>
    </message>
    <message>
      <source>Keep only the time on %@?</source>
      <translation>Alleen de tijd op %@ bewaren?</translation>
    </message>
    <message>
      <source>Keep Time Only</source>
      <translation>Alleen tijd bewaren</translation>
    </message>
    <message>
      <source>Keep Time Only…</source>
      <translation>Alleen tijd bewaren…</translation>
    </message>
    <message>
      <source>Keep Velmora up to date</source>
      <translation>Velmora up-to-date houden</translation>
    </message>
    <message>
      <source>Kept on this Mac only</source>
      <translation>Alleen op deze computer bewaard</translation>
    </message>
    <message>
      <source>keystrokes</source>
      <translation>aanslagen</translation>
    </message>
    <message>
      <source>Kindle</source>
      <translation>Kindle</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Taal</translation>
    </message>
    <message>
      <source>Lark</source>
      <translation>Lark</translation>
    </message>
    <message>
      <source>Last screen at %@.</source>
      <translation>Laatste scherm om %@.</translation>
    </message>
    <message>
      <source>Last seen</source>
      <translation>Laatste keer</translation>
    </message>
    <message>
      <source>Last seen %@</source>
      <translation>Laatst gezien: %@</translation>
    </message>
    <message>
      <source>Last week</source>
      <translation>Vorige week</translation>
    </message>
    <message>
      <source>Last week in a few lines, each Monday</source>
      <translation>Elke maandag de vorige week in het kort</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ less than the week before.</source>
      <translation>Vorige week: %1$@ schermtijd, %2$@ minder dan de week ervoor.</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ more than the week before.</source>
      <translation>Vorige week: %1$@ schermtijd, %2$@ meer dan de week ervoor.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens, about the same as the week before.</source>
      <translation>Vorige week: %@ schermtijd, ongeveer evenveel als de week ervoor.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens.</source>
      <translation>Vorige week: %@ schermtijd.</translation>
    </message>
    <message>
      <source>Later</source>
      <translation>Later</translation>
    </message>
    <message>
      <source>Learning</source>
      <translation>Leren</translation>
    </message>
    <message>
      <source>Look</source>
      <translation>Stijl</translation>
    </message>
    <message>
      <source>Mac</source>
      <translation>Computer</translation>
    </message>
    <message>
      <source>macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full Disk Access to read them.</source>
      <translation>De gebruiksgeschiedenis van je Mac vertelt welke apps daar en op je iPhone open waren. Velmora moet die map kunnen lezen.</translation>
    </message>
    <message>
      <source>Mail</source>
      <translation>Mail</translation>
    </message>
    <message>
      <source>Mail and chat</source>
      <translation>Mail en chat</translation>
    </message>
    <message>
      <source>Maps</source>
      <translation>Kaarten</translation>
    </message>
    <message>
      <source>Meituan</source>
      <translation>Meituan</translation>
    </message>
    <message>
      <source>Menu</source>
      <translation>Menu</translation>
    </message>
    <message>
      <source>Messages</source>
      <translation>Berichten</translation>
    </message>
    <message>
      <source>midnight</source>
      <translation>middernacht</translation>
    </message>
    <message>
      <source>Money</source>
      <translation>Geldzaken</translation>
    </message>
    <message>
      <source>Month</source>
      <translation>Maand</translation>
    </message>
    <message>
      <source>Moon</source>
      <translation>Maan</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.</source>
      <translation>Het meeste ging naar %1$@ (%2$d%%), daarna %3$@, ongeveer %4$@ per dag.</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%).</source>
      <translation>Het meeste ging naar %1$@ (%2$d%%).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</source>
      <translation>De meeste schermtijd ging naar %1$@ (%2$@), daarna %3$@ (%4$@).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@).</source>
      <translation>De meeste schermtijd ging naar %1$@ (%2$@).</translation>
    </message>
    <message>
      <source>Most of your long making stretches happen between %@ and %@.</source>
      <translation>Je lange maaksessies vallen meestal tussen %@ en %@.</translation>
    </message>
    <message>
      <source>Mountain</source>
      <translation>Bergen</translation>
    </message>
    <message>
      <source>Moved most: %@.</source>
      <translation>Grootste verschillen: %@.</translation>
    </message>
    <message>
      <source>Moving</source>
      <translation>Beweging</translation>
    </message>
    <message>
      <source>Music</source>
      <translation>Muziek</translation>
    </message>
    <message>
      <source>My sites</source>
      <translation>Mijn sites</translation>
    </message>
    <message>
      <source>Name to show, like Break</source>
      <translation>Weergavenaam, zoals Pauze</translation>
    </message>
    <message>
      <source>Netflix</source>
      <translation>Netflix</translation>
    </message>
    <message>
      <source>never</source>
      <translation>nooit</translation>
    </message>
    <message>
      <source>New versions download in the background and install while you are away from your Mac.</source>
      <translation>Nieuwe versies worden op de achtergrond gedownload en geïnstalleerd als je niet achter de computer zit. Is daar een wachtwoord voor nodig, dan wachten ze in het Velmora-menu.</translation>
    </message>
    <message>
      <source>News</source>
      <translation>News</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Volgende</translation>
    </message>
    <message>
      <source>Next Month</source>
      <translation>Volgende maand</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ less.</source>
      <translation>Staat er in je laatste halfuur nog een scherm aan, dan slaap je %@ korter.</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ more.</source>
      <translation>Staat er in je laatste halfuur nog een scherm aan, dan slaap je %@ langer.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ less.</source>
      <translation>Zit je na %@ nog achter een scherm, dan slaap je %@ korter.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ more.</source>
      <translation>Zit je na %@ nog achter een scherm, dan slaap je %@ langer.</translation>
    </message>
    <message>
      <source>No other apps are open</source>
      <translation>Geen andere apps open</translation>
    </message>
    <message>
      <source>No other devices</source>
      <translation>Geen andere apparaten</translation>
    </message>
    <message>
      <source>No other devices yet. Devices signed in to the same Apple Account show up here.</source>
      <translation>Nog geen andere apparaten. Ze verschijnen hier als je de gebruiksgeschiedenis van een Mac naar deze computer kopieert.</translation>
    </message>
    <message>
      <source>No patterns yet</source>
      <translation>Nog geen patronen</translation>
    </message>
    <message>
      <source>No results</source>
      <translation>Geen resultaten</translation>
    </message>
    <message>
      <source>No stretches this day</source>
      <translation>Geen sessies op deze dag</translation>
    </message>
    <message>
      <source>No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.</source>
      <translation>Geen ondersteunde browser gevonden. Chrome, Chromium, Edge, Brave en Vivaldi werken.</translation>
    </message>
    <message>
      <source>No websites yet</source>
      <translation>Nog geen websites</translation>
    </message>
    <message>
      <source>None yet. Right-click a site in Websites and choose Keep Time Only.</source>
      <translation>Nog geen. Klik bij Websites met rechts op een site en kies ‘Alleen tijd bewaren’.</translation>
    </message>
    <message>
      <source>noon</source>
      <translation>12:00</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notities</translation>
    </message>
    <message>
      <source>Nothing recorded</source>
      <translation>Niets vastgelegd</translation>
    </message>
    <message>
      <source>Nothing recorded this day.</source>
      <translation>Op deze dag is niets vastgelegd.</translation>
    </message>
    <message>
      <source>Nothing this month yet</source>
      <translation>Nog niets deze maand</translation>
    </message>
    <message>
      <source>Nothing was deleted</source>
      <translation>Er is niets verwijderd</translation>
    </message>
    <message>
      <source>Off screen</source>
      <translation>Zonder scherm</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>On</source>
      <translation>Aan</translation>
    </message>
    <message>
      <source>On %1$d of %2$d days, about %3$@ a day</source>
      <translation>%1$d van %2$d dagen, ca. %3$@ per dag</translation>
    </message>
    <message>
      <source>On a screen now.</source>
      <translation>Nu achter een scherm.</translation>
    </message>
    <message>
      <source>on a screen past %@</source>
      <translation>met scherm na %@</translation>
    </message>
    <message>
      <source>On days with more than %@ on your iPhone</source>
      <translation>Op dagen met meer dan %@ op je iPhone</translation>
    </message>
    <message>
      <source>On days you walk more than %@ steps</source>
      <translation>Op dagen met meer dan %@ stappen</translation>
    </message>
    <message>
      <source>On days you work out</source>
      <translation>Op dagen dat je sport</translation>
    </message>
    <message>
      <source>On mornings your HRV is below your usual %d ms</source>
      <translation>Op ochtenden met een HRV onder je normale %d ms</translation>
    </message>
    <message>
      <source>On screens</source>
      <translation>Schermtijd</translation>
    </message>
    <message>
      <source>On screens in %d stretches, %@ in all.</source>
      <translation>In %d sessies achter een scherm, in totaal %@.</translation>
    </message>
    <message>
      <source>On screens in one long stretch, %@ in all.</source>
      <translation>In één lange sessie achter een scherm, in totaal %@.</translation>
    </message>
    <message>
      <source>on screens since %@</source>
      <translation>schermtijd sinds %@</translation>
    </message>
    <message>
      <source>On screens, a day</source>
      <translation>Schermtijd per dag</translation>
    </message>
    <message>
      <source>On the Mac</source>
      <translation>Achter de computer</translation>
    </message>
    <message>
      <source>One mark is a day</source>
      <translation>Eén streepje is een dag</translation>
    </message>
    <message>
      <source>Open Page</source>
      <translation>Pagina openen</translation>
    </message>
    <message>
      <source>Open Settings…</source>
      <translation>Toegang herstellen…</translation>
    </message>
    <message>
      <source>Open Tracking Settings…</source>
      <translation>Instellingen voor vastleggen…</translation>
    </message>
    <message>
      <source>Open Velmora</source>
      <translation>Velmora openen</translation>
    </message>
    <message>
      <source>Open Velmora when you log in</source>
      <translation>Velmora openen bij aanmelden</translation>
    </message>
    <message>
      <source>Open Velmora…</source>
      <translation>Velmora openen…</translation>
    </message>
    <message>
      <source>Open Website</source>
      <translation>Website openen</translation>
    </message>
    <message>
      <source>Open your browser to finish.</source>
      <translation>Open je browser om af te ronden.</translation>
    </message>
    <message>
      <source>Opens a menu.</source>
      <translation>Opent een menu.</translation>
    </message>
    <message>
      <source>Optional</source>
      <translation>Optioneel</translation>
    </message>
    <message>
      <source>Other Devices</source>
      <translation>Andere apparaten</translation>
    </message>
    <message>
      <source>Other Mac</source>
      <translation>Mac</translation>
    </message>
    <message>
      <source>Out moving at %@.</source>
      <translation>Om %@ in beweging.</translation>
    </message>
    <message>
      <source>Overview</source>
      <translation>Overzicht</translation>
    </message>
    <message>
      <source>Page titles and addresses</source>
      <translation>Paginatitels en adressen</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Pagina’s</translation>
    </message>
    <message>
      <source>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</source>
      <translation>Pagina’s van een verborgen site en de subdomeinen ervan tellen alleen als tijd in de browser.</translation>
    </message>
    <message>
      <source>Pattern</source>
      <translation>Patroon</translation>
    </message>
    <message>
      <source>Patterns</source>
      <translation>Patronen</translation>
    </message>
    <message>
      <source>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</source>
      <translation>Patronen verschijnen na %d dagen met scherm- en slaapgegevens. Je hoeft ze alleen maar te leven.</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pauzeren</translation>
    </message>
    <message>
      <source>Pause 1 Hour</source>
      <translation>1 uur pauze</translation>
    </message>
    <message>
      <source>Pause for 1 Hour</source>
      <translation>1 uur pauzeren</translation>
    </message>
    <message>
      <source>Pause Recording</source>
      <translation>Vastleggen pauzeren</translation>
    </message>
    <message>
      <source>Pause Until Tomorrow</source>
      <translation>Pauzeren tot morgen</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>Gepauzeerd</translation>
    </message>
    <message>
      <source>Paused until %@</source>
      <translation>Gepauzeerd tot %@</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>Telefoon</translation>
    </message>
    <message>
      <source>Phone call</source>
      <translation>Telefoongesprek</translation>
    </message>
    <message>
      <source>Photos</source>
      <translation>Foto’s</translation>
    </message>
    <message>
      <source>Pick how your day looks</source>
      <translation>Kies hoe je dag eruitziet</translation>
    </message>
    <message>
      <source>Podcasts</source>
      <translation>Podcasts</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>Vorige</translation>
    </message>
    <message>
      <source>Previous Month</source>
      <translation>Vorige maand</translation>
    </message>
    <message>
      <source>Privacy</source>
      <translation>Privacy</translation>
    </message>
    <message>
      <source>Privacy Policy</source>
      <translation>Privacybeleid</translation>
    </message>
    <message>
      <source>Private browsing</source>
      <translation>Privé browsen</translation>
    </message>
    <message>
      <source>Putting your days together…</source>
      <translation>Je dagen worden samengesteld…</translation>
    </message>
    <message>
      <source>QQ</source>
      <translation>QQ</translation>
    </message>
    <message>
      <source>Quit Velmora</source>
      <translation>Velmora afsluiten</translation>
    </message>
    <message>
      <source>Range</source>
      <translation>Periode</translation>
    </message>
    <message>
      <source>Read your browsers' history. Nothing from before Velmora needed it.</source>
      <translation>Je browsergeschiedenis is gelezen. Van vóór Velmora viel er niets aan te vullen.</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>Lezen</translation>
    </message>
    <message>
      <source>Reading…</source>
      <translation>Bezig met lezen…</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Legt vast</translation>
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
      <translation>Nu opnieuw openen</translation>
    </message>
    <message>
      <source>Resting HR</source>
      <translation>Rusthartslag</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>Hervatten</translation>
    </message>
    <message>
      <source>Resume Recording</source>
      <translation>Vastleggen hervatten</translation>
    </message>
    <message>
      <source>Safari</source>
      <translation>Safari</translation>
    </message>
    <message>
      <source>Safari's history needs Full Disk Access.</source>
      <translation>De geschiedenis van Safari kon niet worden gelezen.</translation>
    </message>
    <message>
      <source>Same as macOS</source>
      <translation>Zoals het systeem</translation>
    </message>
    <message>
      <source>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</source>
      <translation>Dezelfde dagen, dezelfde cijfers, op zes manieren getekend. Je kunt dit altijd wijzigen in de instellingen.</translation>
    </message>
    <message>
      <source>Saved %@ records.</source>
      <translation>Opgeslagen records: %@</translation>
    </message>
    <message>
      <source>Screens %@</source>
      <translation>Scherm %@</translation>
    </message>
    <message>
      <source>screens take up %d percentage points less of your waking time</source>
      <translation>nemen schermen %d procentpunt minder van je wakkere uren in</translation>
    </message>
    <message>
      <source>screens take up %d percentage points more of your waking time</source>
      <translation>nemen schermen %d procentpunt meer van je wakkere uren in</translation>
    </message>
    <message>
      <source>Sea</source>
      <translation>Zee</translation>
    </message>
    <message>
      <source>Search</source>
      <translation>Zoeken</translation>
    </message>
    <message>
      <source>Search and lookup</source>
      <translation>Zoeken</translation>
    </message>
    <message>
      <source>Search cleared</source>
      <translation>Zoekopdracht gewist</translation>
    </message>
    <message>
      <source>Search sites and pages</source>
      <translation>Zoek sites en pagina’s</translation>
    </message>
    <message>
      <source>Select a row to see when it happened, its pages, and what to do with it.</source>
      <translation>Selecteer een rij om te zien wanneer het was, welke pagina’s erbij horen en wat je ermee kunt doen.</translation>
    </message>
    <message>
      <source>Send Feedback…</source>
      <translation>Feedback sturen…</translation>
    </message>
    <message>
      <source>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</source>
      <translation>Verstuurt een willekeurige installatie-ID, welke onderdelen van Velmora je opent en of synchroniseren lukte. Nooit venstertitels, webadressen, appnamen of slaap- en hartwaarden.</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Instellingen</translation>
    </message>
    <message>
      <source>Settings…</source>
      <translation>Instellingen…</translation>
    </message>
    <message>
      <source>Shopping</source>
      <translation>Winkelen</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>Tonen</translation>
    </message>
    <message>
      <source>Show %@ again</source>
      <translation>%@ weer tonen</translation>
    </message>
    <message>
      <source>Show All</source>
      <translation>Alles tonen</translation>
    </message>
    <message>
      <source>Show Data Folder</source>
      <translation>Gegevensmap tonen</translation>
    </message>
    <message>
      <source>Show in Finder</source>
      <translation>Tonen in Bestanden</translation>
    </message>
    <message>
      <source>Show my days in Velmora on iPhone</source>
      <translation>Mijn dagen tonen in Velmora op de iPhone</translation>
    </message>
    <message>
      <source>Show these as</source>
      <translation>Tonen als</translation>
    </message>
    <message>
      <source>Sites you visit most</source>
      <translation>Meestbezochte sites</translation>
    </message>
    <message>
      <source>Sleep %@</source>
      <translation>Slaap %@</translation>
    </message>
    <message>
      <source>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</source>
      <translation>Slaap en hart komen binnen. Werk Velmora op je iPhone bij voor stappen en trainingen.</translation>
    </message>
    <message>
      <source>Sleep and heart data come from Apple Health, sent straight from your iPhone.</source>
      <translation>Slaap- en hartgegevens komen uit Apple Gezondheid, rechtstreeks van je iPhone.</translation>
    </message>
    <message>
      <source>Sleep, heart and movement</source>
      <translation>Slaap, hart en beweging</translation>
    </message>
    <message>
      <source>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them straight to this Mac over your Wi-Fi.</source>
      <translation>Een jaar aan slaap, hartslag, stappen en trainingen uit Apple Gezondheid. Velmora op je iPhone stuurt ze via je wifi rechtstreeks naar deze computer.</translation>
    </message>
    <message>
      <source>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</source>
      <translation>Slaap, schermen en de tijd ertussen, voor je bijgehouden. Niets invullen, niets labelen.</translation>
    </message>
    <message>
      <source>So far, a usual day: %@.</source>
      <translation>Een gewone dag tot nu toe: %@.</translation>
    </message>
    <message>
      <source>Social</source>
      <translation>Sociale media</translation>
    </message>
    <message>
      <source>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</source>
      <translation>Sommige sites en apps zijn nog niet ingedeeld. Klik er in de lijst met rechts op om een type te kiezen.</translation>
    </message>
    <message>
      <source>Sort…</source>
      <translation>Indelen…</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>Bronnen</translation>
    </message>
    <message>
      <source>Spotify</source>
      <translation>Spotify</translation>
    </message>
    <message>
      <source>Stars</source>
      <translation>Sterren</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>Stappen</translation>
    </message>
    <message>
      <source>Still on a screen at midnight.</source>
      <translation>Om middernacht nog achter een scherm.</translation>
    </message>
    <message>
      <source>Stop</source>
      <translation>Stoppen</translation>
    </message>
    <message>
      <source>Stop naming %@</source>
      <translation>Alleen tijd voor %@ stoppen</translation>
    </message>
    <message>
      <source>Stretches</source>
      <translation>Sessies</translation>
    </message>
    <message>
      <source>switches an hour</source>
      <translation>wissels per uur</translation>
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
      <translation>Dat is niet gelukt, er is niets gewijzigd.</translation>
    </message>
    <message>
      <source>The app is hidden.</source>
      <translation>De app is verborgen.</translation>
    </message>
    <message>
      <source>The change couldn't be saved</source>
      <translation>De wijziging kon niet worden opgeslagen</translation>
    </message>
    <message>
      <source>The file belongs to another program.</source>
      <translation>Het bestand hoort bij een ander programma.</translation>
    </message>
    <message>
      <source>The login item couldn't be changed</source>
      <translation>Het inloggingsonderdeel kon niet worden gewijzigd</translation>
    </message>
    <message>
      <source>The look changes the main window, the menu bar and the Dock icon here, and Velmora on your iPhone.</source>
      <translation>De stijl verandert hier het hoofdvenster, het pictogram ervan en dat in het systeemvak, en ook Velmora op je iPhone.</translation>
    </message>
    <message>
      <source>The records could not be read.</source>
      <translation>De gegevens konden niet worden gelezen.</translation>
    </message>
    <message>
      <source>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</source>
      <translation>De dag van gisteren in één zin, eenmaal tussen 9 en 12 uur. Verder niets.</translation>
    </message>
    <message>
      <source>The tick is your usual</source>
      <translation>Het streepje is wat normaal is voor jou</translation>
    </message>
    <message>
      <source>This copy wasn't installed as a package. Update it the way you installed it.</source>
      <translation>Dit exemplaar is niet als pakket geïnstalleerd. Werk het bij zoals je het hebt geïnstalleerd.</translation>
    </message>
    <message>
      <source>This day</source>
      <translation>Deze dag</translation>
    </message>
    <message>
      <source>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</source>
      <translation>Deze desktop vertelt andere apps niet welk venster actief is. GNOME, KDE Plasma, Sway en X11-desktops doen dat wel.</translation>
    </message>
    <message>
      <source>This Mac</source>
      <translation>Deze computer</translation>
    </message>
    <message>
      <source>This month</source>
      <translation>Deze maand</translation>
    </message>
    <message>
      <source>This month by type</source>
      <translation>Deze maand per type</translation>
    </message>
    <message>
      <source>This month fills in as your days go by.</source>
      <translation>De maand vult zich dag na dag.</translation>
    </message>
    <message>
      <source>This week</source>
      <translation>Deze week</translation>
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
      <translation>Tijd in berglicht. Een bergkam voor elke dag.</translation>
    </message>
    <message>
      <source>Time by the hourglass. A fall of sand for every day.</source>
      <translation>Tijd volgens de zandloper. Een straal zand voor elke dag.</translation>
    </message>
    <message>
      <source>Time by the phases. A moon for every day.</source>
      <translation>Tijd in maanfasen. Een maan voor elke dag.</translation>
    </message>
    <message>
      <source>Time by the tides. A wave for every day.</source>
      <translation>Tijd volgens het getij. Een golf voor elke dag.</translation>
    </message>
    <message>
      <source>Time by the turning sky. An arc for every day.</source>
      <translation>Tijd aan de draaiende hemel. Een boog voor elke dag.</translation>
    </message>
    <message>
      <source>Time by tree rings. A ring for every day.</source>
      <translation>Tijd in jaarringen. Een ring voor elke dag.</translation>
    </message>
    <message>
      <source>Time by type</source>
      <translation>Tijd per type</translation>
    </message>
    <message>
      <source>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</source>
      <translation>Tijd in een verborgen app telt nog als schermtijd, als ‘Verborgen’, zonder appnaam, venster of pagina.</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points less of your waking time</source>
      <translation>neemt tijd zonder scherm %d procentpunt minder van je wakkere uren in</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points more of your waking time</source>
      <translation>neemt tijd zonder scherm %d procentpunt meer van je wakkere uren in</translation>
    </message>
    <message>
      <source>Time Only</source>
      <translation>Alleen tijd</translation>
    </message>
    <message>
      <source>Times back</source>
      <translation>Bezoeken</translation>
    </message>
    <message>
      <source>Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on this Mac, so your months and patterns start with months instead of days.</source>
      <translation>Timing hield de apps op je Mac bij. Velmora leest ze één keer, hier op deze computer, zodat je maanden en patronen met maanden beginnen in plaats van dagen.</translation>
    </message>
    <message>
      <source>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</source>
      <translation>Om namen en pictogrammen van apps op je andere apparaten te tonen, zoekt Velmora hun ID’s op in Apples openbare App Store-gids. Er wordt niets over jou verstuurd.</translation>
    </message>
    <message>
      <source>Today</source>
      <translation>Vandaag</translation>
    </message>
    <message>
      <source>today</source>
      <translation>vandaag</translation>
    </message>
    <message>
      <source>Today: %@</source>
      <translation>Vandaag: %@</translation>
    </message>
    <message>
      <source>Tracking</source>
      <translation>Vastleggen</translation>
    </message>
    <message>
      <source>Try again later.</source>
      <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Type, %@</source>
      <translation>Type, %@</translation>
    </message>
    <message>
      <source>Unbroken at the Mac</source>
      <translation>Onafgebroken op de computer</translation>
    </message>
    <message>
      <source>Unbroken: 45 minutes or more with few app switches</source>
      <translation>Onafgebroken: 45 minuten of langer met weinig appwissels</translation>
    </message>
    <message>
      <source>Uncategorized</source>
      <translation>Niet ingedeeld</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Onbekend</translation>
    </message>
    <message>
      <source>Unnamed site</source>
      <translation>Naamloze site</translation>
    </message>
    <message>
      <source>Until %@</source>
      <translation>tot %@</translation>
    </message>
    <message>
      <source>Until Tomorrow</source>
      <translation>Tot morgen</translation>
    </message>
    <message>
      <source>Up at %@.</source>
      <translation>Om %@ opgestaan.</translation>
    </message>
    <message>
      <source>Update to %@ and Reopen</source>
      <translation>Bijwerken naar %@ en opnieuw openen</translation>
    </message>
    <message>
      <source>Updates arrive through PackageKit, free software under the GNU GPL.</source>
      <translation>Updates komen via PackageKit, vrije software onder de GNU GPL.</translation>
    </message>
    <message>
      <source>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</source>
      <translation>Updates komen via PackageKit, dat op dit systeem ontbreekt. Gebruik je pakketbeheerder.</translation>
    </message>
    <message>
      <source>Usually asleep by %@.</source>
      <translation>Meestal slaap je om %@.</translation>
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
      <translation>Velmora %@ is beschikbaar</translation>
    </message>
    <message>
      <source>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</source>
      <translation>Velmora benadert browsers via de toegankelijkheidsdienst van de desktop, maar die draait niet. Installeer at-spi2-core en meld je opnieuw aan.</translation>
    </message>
    <message>
      <source>Velmora can't be updated</source>
      <translation>Velmora kan niet worden bijgewerkt</translation>
    </message>
    <message>
      <source>Velmora can't open its records</source>
      <translation>Velmora kan de gegevens niet openen</translation>
    </message>
    <message>
      <source>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</source>
      <translation>Velmora kon zijn item niet in de map voor automatisch starten schrijven, dus er is niets veranderd. Controleer of je in die map kunt schrijven en probeer het opnieuw.</translation>
    </message>
    <message>
      <source>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</source>
      <translation>Velmora kon de gegevens niet wegschrijven, dus er is niets veranderd. Controleer of er ruimte op de schijf is en probeer het opnieuw.</translation>
    </message>
    <message>
      <source>Velmora found no earlier records on this Mac, so it starts from today. Come back this evening: your day will already have a shape.</source>
      <translation>Velmora vond geen eerdere gegevens op deze computer en begint dus vandaag. Kom vanavond terug: dan heeft je dag al vorm.</translation>
    </message>
    <message numerus="yes">
      <source>Velmora found your last %d days</source>
      <translation>
        <numerusform>Velmora vond %d dag</numerusform>
        <numerusform>Velmora vond je laatste %d dagen</numerusform>
      </translation>
    </message>
    <message>
      <source>Velmora is up to date</source>
      <translation>Velmora is up-to-date</translation>
    </message>
    <message>
      <source>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</source>
      <translation>Velmora heeft een kleine GNOME-uitbreiding nodig, maar alle uitbreidingen staan uit. Zet ze aan in de app Uitbreidingen en probeer het opnieuw.</translation>
    </message>
    <message>
      <source>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</source>
      <translation>Velmora leest het adres van het actieve tabblad om te tonen naar welke sites en pagina’s je tijd ging. Privé- en incognitovensters worden overgeslagen. Firefox kan niet worden gelezen.</translation>
    </message>
    <message>
      <source>Velmora Settings</source>
      <translation>Velmora-instellingen</translation>
    </message>
    <message>
      <source>Velmora switches language when it opens again.</source>
      <translation>Velmora wisselt van taal bij de volgende start.</translation>
    </message>
    <message>
      <source>Version %@ (%@)</source>
      <translation>Versie %@ (%@)</translation>
    </message>
    <message>
      <source>Video and music</source>
      <translation>Video en muziek</translation>
    </message>
    <message>
      <source>vs. the month before</source>
      <translation>t.o.v. de maand ervoor</translation>
    </message>
    <message>
      <source>vs. the week before</source>
      <translation>t.o.v. de week ervoor</translation>
    </message>
    <message>
      <source>vs. your last 7 days</source>
      <translation>t.o.v. je laatste 7 dagen</translation>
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
      <translation>Websites en pagina’s</translation>
    </message>
    <message>
      <source>WeChat</source>
      <translation>WeChat</translation>
    </message>
    <message>
      <source>Week</source>
      <translation>Week</translation>
    </message>
    <message>
      <source>Weibo</source>
      <translation>Weibo</translation>
    </message>
    <message>
      <source>Welcome to Velmora</source>
      <translation>Welkom bij Velmora</translation>
    </message>
    <message>
      <source>What %d days of your days say</source>
      <translation>Wat %d dagen over je vertellen</translation>
    </message>
    <message>
      <source>What %d months of your days say</source>
      <translation>Wat %d maanden over je vertellen</translation>
    </message>
    <message>
      <source>What %d weeks of your days say</source>
      <translation>Wat %d weken over je vertellen</translation>
    </message>
    <message>
      <source>What 1 day of your days says</source>
      <translation>Wat 1 dag over je vertelt</translation>
    </message>
    <message>
      <source>WhatsApp</source>
      <translation>WhatsApp</translation>
    </message>
    <message>
      <source>Where the Time Went</source>
      <translation>Waar de tijd bleef</translation>
    </message>
    <message>
      <source>Where your 24 hours go</source>
      <translation>Waar je 24 uur blijven</translation>
    </message>
    <message>
      <source>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac.</source>
      <translation>Welke app en site actief zijn en of je achter het toetsenbord zit. Venstertitels blijven op deze computer.</translation>
    </message>
    <message>
      <source>Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. Private windows are left out.</source>
      <translation>Naar welke site en pagina elke minuut in je browser ging. Toestaan zet de toegankelijkheidsdienst van de desktop aan; open daarna je browser opnieuw. Privévensters worden overgeslagen.</translation>
    </message>
    <message>
      <source>While paused nothing is recorded. The time shows as no record, not as time away.</source>
      <translation>Tijdens een pauze wordt niets vastgelegd. Die tijd staat er als leeg, niet als afwezig.</translation>
    </message>
    <message>
      <source>Window titles</source>
      <translation>Venstertitels</translation>
    </message>
    <message>
      <source>Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</source>
      <translation>Venstertitels en webadressen blijven op deze computer. Slaap- en hartgegevens komen van Velmora op je iPhone en je dagoverzicht gaat daarheen terug, rechtstreeks via je wifi. Wij zien er niets van.</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>Vensters</translation>
    </message>
    <message>
      <source>with a screen right before sleep</source>
      <translation>met scherm vlak voor het slapen</translation>
    </message>
    <message>
      <source>with a workout</source>
      <translation>met training</translation>
    </message>
    <message>
      <source>with fewer</source>
      <translation>met minder</translation>
    </message>
    <message>
      <source>with less</source>
      <translation>met minder</translation>
    </message>
    <message>
      <source>with lower HRV</source>
      <translation>met lagere HRV</translation>
    </message>
    <message>
      <source>with more phone time</source>
      <translation>met meer telefoontijd</translation>
    </message>
    <message>
      <source>with more steps</source>
      <translation>met meer stappen</translation>
    </message>
    <message>
      <source>With these off, Velmora keeps only which app or site, and for how long.</source>
      <translation>Staan deze uit, dan bewaart Velmora alleen welke app of site, en hoelang.</translation>
    </message>
    <message>
      <source>without</source>
      <translation>zonder</translation>
    </message>
    <message>
      <source>Work and browsing</source>
      <translation>Werk en web</translation>
    </message>
    <message>
      <source>Work tools</source>
      <translation>Werk</translation>
    </message>
    <message>
      <source>X</source>
      <translation>X</translation>
    </message>
    <message>
      <source>Yesterday</source>
      <translation>Gisteren</translation>
    </message>
    <message>
      <source>Yesterday in one line, each morning</source>
      <translation>Elke ochtend gisteren in één zin</translation>
    </message>
    <message>
      <source>You can turn these on later in Settings › Sources.</source>
      <translation>Je kunt dit later aanzetten bij Instellingen › Bronnen.</translation>
    </message>
    <message>
      <source>you fall asleep %@ earlier</source>
      <translation>val je %@ eerder in slaap</translation>
    </message>
    <message>
      <source>you fall asleep %@ later</source>
      <translation>val je %@ later in slaap</translation>
    </message>
    <message>
      <source>you sleep %@ less</source>
      <translation>slaap je %@ korter</translation>
    </message>
    <message>
      <source>you sleep %@ more</source>
      <translation>slaap je %@ langer</translation>
    </message>
    <message>
      <source>You slept %@ less than usual.</source>
      <translation>Je sliep %@ korter dan normaal.</translation>
    </message>
    <message>
      <source>You slept %@ more than usual.</source>
      <translation>Je sliep %@ langer dan normaal.</translation>
    </message>
    <message>
      <source>you spend %@ less on your iPhone</source>
      <translation>zit je %@ korter op je iPhone</translation>
    </message>
    <message>
      <source>you spend %@ more on your iPhone</source>
      <translation>zit je %@ langer op je iPhone</translation>
    </message>
    <message>
      <source>You were on screens %@ less than usual.</source>
      <translation>Je zat %@ korter achter een scherm dan normaal.</translation>
    </message>
    <message>
      <source>You were on screens %@ more than usual.</source>
      <translation>Je zat %@ langer achter een scherm dan normaal.</translation>
    </message>
    <message>
      <source>You're set. Your days since %@ are ready.</source>
      <translation>Klaar. Je dagen sinds %@ staan voor je klaar.</translation>
    </message>
    <message>
      <source>Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks show which sites the time went to.</source>
      <translation>Je browsers houden hun eigen geschiedenis bij. Velmora leest die één keer, hier op deze computer, zodat ook eerdere weken hun sites tonen.</translation>
    </message>
    <message>
      <source>Your browsing before today</source>
      <translation>Je eerdere browsegeschiedenis</translation>
    </message>
    <message>
      <source>Your Data</source>
      <translation>Je gegevens</translation>
    </message>
    <message>
      <source>Your day starts here. Velmora fills this in as it goes, nothing to log.</source>
      <translation>Je dag begint hier. Velmora vult hem vanzelf in, je hoeft niets bij te houden.</translation>
    </message>
    <message>
      <source>Your earlier records are brought in.</source>
      <translation>Je eerdere gegevens zijn binnengehaald.</translation>
    </message>
    <message>
      <source>Your first day starts now</source>
      <translation>Je eerste dag begint nu</translation>
    </message>
    <message>
      <source>Your history in Timing</source>
      <translation>Je geschiedenis in Timing</translation>
    </message>
    <message>
      <source>Your iPhone and the last four weeks</source>
      <translation>Je iPhone en de laatste vier weken</translation>
    </message>
    <message>
      <source>Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources.</source>
      <translation>De apptijd van je iPhone verschijnt hier als je de gebruiksgeschiedenis van een Mac naar deze computer kopieert. Kies de apparaten bij Instellingen › Bronnen.</translation>
    </message>
    <message>
      <source>Your last %d days</source>
      <translation>Je laatste %d dagen</translation>
    </message>
    <message>
      <source>Your records and settings stay as they are.</source>
      <translation>Je gegevens en instellingen blijven zoals ze zijn.</translation>
    </message>
    <message>
      <source>Your software sources offer no newer version.</source>
      <translation>Je softwarebronnen bieden geen nieuwere versie.</translation>
    </message>
    <message>
      <source>Your types and their hours</source>
      <translation>Je types en hun uren</translation>
    </message>
    <message>
      <source>Your usual</source>
      <translation>Normaal</translation>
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
      <translation>© Het Velmora-team</translation>
    </message>
    <message>
      <source>打不开数据库</source>
      <translation>De database kan niet worden geopend.</translation>
    </message>
  </context>
</TS>
