<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
  <context>
    <name>Velmora</name>
    <message>
      <source>%1$@ to %2$@</source>
      <translation>Dalle %1$@ alle %2$@</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ less than usual.</source>
      <translation>%1$@ ha preso %2$@ meno del solito.</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ more than usual.</source>
      <translation>%1$@ ha preso %2$@ più del solito.</translation>
    </message>
    <message>
      <source>%1$d more under a minute, %2$@ in all</source>
      <translation>%1$d in più sotto il minuto, %2$@ in tutto</translation>
    </message>
    <message>
      <source>%@ %@</source>
      <translation>%@ %@</translation>
    </message>
    <message>
      <source>%@ a day</source>
      <translation>%@ al giorno</translation>
    </message>
    <message>
      <source>%@ asleep</source>
      <translation>%@ di sonno</translation>
    </message>
    <message>
      <source>%@ in hidden apps</source>
      <translation>%@ in app nascoste</translation>
    </message>
    <message>
      <source>%@ is hidden.</source>
      <translation>%@ è nascosto.</translation>
    </message>
    <message>
      <source>%@ is shown again.</source>
      <translation>%@ viene di nuovo mostrato.</translation>
    </message>
    <message>
      <source>%@ less</source>
      <translation>%@ in meno</translation>
    </message>
    <message>
      <source>%@ less than usual</source>
      <translation>%@ meno del solito</translation>
    </message>
    <message>
      <source>%@ more</source>
      <translation>%@ in più</translation>
    </message>
    <message>
      <source>%@ more than usual</source>
      <translation>%@ più del solito</translation>
    </message>
    <message>
      <source>%@ moving</source>
      <translation>%@ in movimento</translation>
    </message>
    <message>
      <source>%@ of %@ at the Mac</source>
      <translation>%@ su %@ al computer</translation>
    </message>
    <message>
      <source>%@ of waking hours</source>
      <translation>%@ delle ore di veglia</translation>
    </message>
    <message>
      <source>%@ off screen</source>
      <translation>%@ senza schermi</translation>
    </message>
    <message>
      <source>%@ on screens</source>
      <translation>%@ allo schermo</translation>
    </message>
    <message>
      <source>%@ steps</source>
      <translation>%@ passi</translation>
    </message>
    <message>
      <source>%@, %@.</source>
      <translation>%@, %@.</translation>
    </message>
    <message>
      <source>%@: %@ less a day than %@</source>
      <translation>%@: %@ in meno al giorno che in %@</translation>
    </message>
    <message>
      <source>%@: %@ more a day than %@</source>
      <translation>%@: %@ in più al giorno che in %@</translation>
    </message>
    <message>
      <source>%d apps</source>
      <translation>%d app</translation>
    </message>
    <message>
      <source>%d apps on your other devices</source>
      <translation>%d app sugli altri dispositivi</translation>
    </message>
    <message>
      <source>%d days %@</source>
      <translation>%d giorni %@</translation>
    </message>
    <message>
      <source>%d days with no screen records on this Mac are left out.</source>
      <translation>Sono esclusi %d giorni senza dati dello schermo su questo computer.</translation>
    </message>
    <message>
      <source>%d min</source>
      <translation>%d min</translation>
    </message>
    <message numerus="yes">
      <source>%d moments, point at the strip to see each one</source>
      <translation>
        <numerusform>%d momento, punta la striscia per vederlo</numerusform>
        <numerusform>%d momenti, punta la striscia per vederli</numerusform>
      </translation>
    </message>
    <message>
      <source>%d more</source>
      <translation>%d in più</translation>
    </message>
    <message>
      <source>%d nights %@</source>
      <translation>%d notti %@</translation>
    </message>
    <message numerus="yes">
      <source>%d results</source>
      <translation>
        <numerusform>%d risultato</numerusform>
        <numerusform>%d risultati</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d sites</source>
      <translation>
        <numerusform>%d sito</numerusform>
        <numerusform>%d siti</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d sites, %d hours of past browser time, put back where they belong.</source>
      <translation>
        <numerusform>%d sito e %d h di navigazione passata rimessi al loro posto.</numerusform>
        <numerusform>%d siti e %d h di navigazione passata rimessi al loro posto.</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d stretches</source>
      <translation>
        <numerusform>%d sessione</numerusform>
        <numerusform>%d sessioni</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d switches</source>
      <translation>
        <numerusform>%d cambio</numerusform>
        <numerusform>%d cambi</numerusform>
      </translation>
    </message>
    <message>
      <source>%d%% of this time</source>
      <translation>%d%% di questo tempo</translation>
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
      <translation>1 giorno %@</translation>
    </message>
    <message>
      <source>1 day with no screen records on this Mac is left out.</source>
      <translation>È escluso 1 giorno senza dati dello schermo su questo computer.</translation>
    </message>
    <message>
      <source>1 night %@</source>
      <translation>1 notte %@</translation>
    </message>
    <message>
      <source>&lt;1 min</source>
      <translation>&lt;1 min</translation>
    </message>
    <message>
      <source>A day much like your usual one.</source>
      <translation>Una giornata molto simile al solito.</translation>
    </message>
    <message>
      <source>A fall of sand is a day, its pile the total</source>
      <translation>Ogni filo di sabbia è un giorno, il mucchio è il totale</translation>
    </message>
    <message>
      <source>A moon is a day, fuller with more screen time</source>
      <translation>Ogni luna è un giorno, più piena con più schermo</translation>
    </message>
    <message>
      <source>A quiet day on this Mac.</source>
      <translation>Una giornata tranquilla su questo computer.</translation>
    </message>
    <message>
      <source>A ridge is a day</source>
      <translation>Ogni crinale è un giorno</translation>
    </message>
    <message>
      <source>A ring is a day</source>
      <translation>Ogni anello è un giorno</translation>
    </message>
    <message>
      <source>A usual day: %@.</source>
      <translation>Una giornata tipo: %@.</translation>
    </message>
    <message>
      <source>A wave is a day</source>
      <translation>Ogni onda è un giorno</translation>
    </message>
    <message>
      <source>About %1$@ a day, mostly %2$@–%3$@</source>
      <translation>Circa %1$@ al giorno, per lo più %2$@–%3$@</translation>
    </message>
    <message>
      <source>About %@ a day, spread through the day</source>
      <translation>Circa %@ al giorno, nell’arco della giornata</translation>
    </message>
    <message>
      <source>about the same</source>
      <translation>più o meno uguale</translation>
    </message>
    <message>
      <source>About Velmora</source>
      <translation>Informazioni su Velmora</translation>
    </message>
    <message>
      <source>active</source>
      <translation>di attività</translation>
    </message>
    <message>
      <source>Adult sites</source>
      <translation>Siti per adulti</translation>
    </message>
    <message>
      <source>after 7 hours or more</source>
      <translation>dopo 7 ore o più</translation>
    </message>
    <message>
      <source>After nights under 6½ hours of sleep</source>
      <translation>Dopo le notti con meno di 6 ore e mezza di sonno</translation>
    </message>
    <message>
      <source>after short nights</source>
      <translation>dopo notti brevi</translation>
    </message>
    <message>
      <source>After three days of screens, Velmora starts comparing each day with your usual one.</source>
      <translation>Dopo tre giorni allo schermo, Velmora inizia a confrontare ogni giornata con la tua giornata tipo.</translation>
    </message>
    <message>
      <source>AI</source>
      <translation>IA</translation>
    </message>
    <message>
      <source>AI and learning</source>
      <translation>IA e studio</translation>
    </message>
    <message>
      <source>Alipay</source>
      <translation>Alipay</translation>
    </message>
    <message>
      <source>Allow %@…</source>
      <translation>Consenti %@…</translation>
    </message>
    <message>
      <source>Allow Full Disk Access in Settings › Sources so Velmora can read your last four weeks, and patterns appear right away.</source>
      <translation>Consenti a Velmora di leggere la cronologia d’uso del tuo Mac in Impostazioni › Fonti e le tendenze compariranno subito.</translation>
    </message>
    <message>
      <source>Allow Full Disk Access to see your other devices.</source>
      <translation>Consenti a Velmora di leggere la cronologia d’uso del tuo Mac per vedere gli altri dispositivi.</translation>
    </message>
    <message>
      <source>Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out.</source>
      <translation>Consenti a Velmora di leggere l’indirizzo della scheda attiva, poi riapri il browser. Le finestre private sono escluse.</translation>
    </message>
    <message>
      <source>Allow…</source>
      <translation>Consenti…</translation>
    </message>
    <message>
      <source>Almost there. Log out and back in, and recording starts.</source>
      <translation>Ci siamo quasi. Esci e accedi di nuovo per avviare la registrazione.</translation>
    </message>
    <message>
      <source>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</source>
      <translation>Ci siamo quasi. Chiudi e riapri %@ e Velmora saprà quale sito è in primo piano.</translation>
    </message>
    <message>
      <source>An arc is a day</source>
      <translation>Ogni arco è un giorno</translation>
    </message>
    <message>
      <source>Anonymous usage statistics</source>
      <translation>Statistiche d’uso anonime</translation>
    </message>
    <message>
      <source>Another Mac is off at first: if you control it from this one, its time would count twice.</source>
      <translation>Un Mac all’inizio è disattivato: se lo controlli da questo computer, il suo tempo conterebbe due volte.</translation>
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
      <translation>Cambi di app all’ora</translation>
    </message>
    <message>
      <source>Apple Pay</source>
      <translation>Apple Pay</translation>
    </message>
    <message>
      <source>Apps</source>
      <translation>App</translation>
    </message>
    <message>
      <source>Apps and windows</source>
      <translation>App e finestre</translation>
    </message>
    <message>
      <source>Apps show up here as you use this Mac.</source>
      <translation>Le app compaiono qui man mano che usi questo computer.</translation>
    </message>
    <message>
      <source>Apps you use most</source>
      <translation>App più usate</translation>
    </message>
    <message>
      <source>Apps, websites, pages and the sleep and heart data on this Mac go away and can't be brought back. Your settings stay. Data in Apple Health on your iPhone is not touched.</source>
      <translation>App, siti, pagine e dati su sonno e cuore su questo computer vengono eliminati per sempre. Le impostazioni restano, tranne i tipi che hai assegnato. I dati di Apple Salute sul tuo iPhone non vengono toccati.</translation>
    </message>
    <message>
      <source>Asleep</source>
      <translation>Sonno</translation>
    </message>
    <message>
      <source>Asleep %@ earlier than in %@</source>
      <translation>Ti addormenti %@ prima che in %@</translation>
    </message>
    <message>
      <source>Asleep %@ later than in %@</source>
      <translation>Ti addormenti %@ più tardi che in %@</translation>
    </message>
    <message>
      <source>Asleep, a night</source>
      <translation>Sonno a notte</translation>
    </message>
    <message>
      <source>at or above it</source>
      <translation>pari o superiore</translation>
    </message>
    <message>
      <source>Away from screens</source>
      <translation>Senza schermi</translation>
    </message>
    <message>
      <source>Away from screens %@ to %@.</source>
      <translation>Senza schermi dalle %@ alle %@.</translation>
    </message>
    <message>
      <source>Back %1$d times, %2$@ to %3$@</source>
      <translation>%1$d volte, dalle %2$@ alle %3$@</translation>
    </message>
    <message>
      <source>Bilibili</source>
      <translation>Bilibili</translation>
    </message>
    <message>
      <source>Books</source>
      <translation>Libri</translation>
    </message>
    <message>
      <source>Bring It In</source>
      <translation>Importa</translation>
    </message>
    <message>
      <source>Brought in. Your days go back to %@.</source>
      <translation>Importata. Le tue giornate risalgono al %@.</translation>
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
      <translation>Calendario</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>Fotocamera</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annulla</translation>
    </message>
    <message>
      <source>Change how your day looks</source>
      <translation>Cambia lo stile della tua giornata</translation>
    </message>
    <message>
      <source>Chat and life</source>
      <translation>Chat e vita</translation>
    </message>
    <message>
      <source>ChatGPT</source>
      <translation>ChatGPT</translation>
    </message>
    <message>
      <source>Check for Updates…</source>
      <translation>Cerca aggiornamenti…</translation>
    </message>
    <message>
      <source>Checking for updates…</source>
      <translation>Ricerca di aggiornamenti…</translation>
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
      <translation>Fai clic su una per vederne finestre e pagine</translation>
    </message>
    <message>
      <source>clicks</source>
      <translation>clic</translation>
    </message>
    <message>
      <source>Compared with your last 14 days</source>
      <translation>Rispetto agli ultimi 14 giorni</translation>
    </message>
    <message>
      <source>Contact Us</source>
      <translation>Contattaci</translation>
    </message>
    <message>
      <source>Continue</source>
      <translation>Continua</translation>
    </message>
    <message>
      <source>Copied</source>
      <translation>Copiato</translation>
    </message>
    <message>
      <source>Copy Address</source>
      <translation>Copia l’indirizzo</translation>
    </message>
    <message>
      <source>Copy the diagnostic ID</source>
      <translation>Copia l’ID diagnostico</translation>
    </message>
    <message>
      <source>Couldn't save: %@</source>
      <translation>Impossibile salvare: %@</translation>
    </message>
    <message>
      <source>Counted by site in Websites</source>
      <translation>Vedi per sito</translation>
    </message>
    <message>
      <source>Data folder</source>
      <translation>Cartella dei dati</translation>
    </message>
    <message>
      <source>Dating sites</source>
      <translation>Siti di incontri</translation>
    </message>
    <message>
      <source>Day</source>
      <translation>Giorno</translation>
    </message>
    <message>
      <source>Day %1$d of %2$@</source>
      <translation>Giorno %1$d del %2$@</translation>
    </message>
    <message>
      <source>Days</source>
      <translation>Giorni</translation>
    </message>
    <message>
      <source>Days recorded</source>
      <translation>Giorni registrati</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Elimina</translation>
    </message>
    <message>
      <source>Delete All Data</source>
      <translation>Elimina tutti i dati</translation>
    </message>
    <message>
      <source>Delete All Data…</source>
      <translation>Elimina tutti i dati…</translation>
    </message>
    <message>
      <source>Delete everything Velmora has recorded?</source>
      <translation>Eliminare tutto ciò che Velmora ha registrato?</translation>
    </message>
    <message>
      <source>Desert</source>
      <translation>Deserto</translation>
    </message>
    <message>
      <source>Details to Keep</source>
      <translation>Dettagli da conservare</translation>
    </message>
    <message>
      <source>Devices</source>
      <translation>Dispositivi</translation>
    </message>
    <message>
      <source>Diagnostic ID</source>
      <translation>ID diagnostico</translation>
    </message>
    <message>
      <source>DiDi</source>
      <translation>DiDi</translation>
    </message>
    <message>
      <source>done by then</source>
      <translation>senza schermo a quell’ora</translation>
    </message>
    <message>
      <source>Douyin</source>
      <translation>Douyin</translation>
    </message>
    <message>
      <source>Drag across to look at part of it</source>
      <translation>Trascina per vederne una parte</translation>
    </message>
    <message>
      <source>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this Mac.</source>
      <translation>La forma di ogni giornata, i totali e una frase vanno direttamente a Velmora sul tuo iPhone tramite il tuo Wi-Fi. I nomi di app e siti solo se lo attivi. Titoli delle finestre e indirizzi web non lasciano mai questo computer.</translation>
    </message>
    <message>
      <source>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</source>
      <translation>Ognuna confronta due tipi delle tue giornate. Nessun consiglio, solo ciò che raccontano.</translation>
    </message>
    <message>
      <source>Each time you sit down at this Mac for five minutes or more shows up here.</source>
      <translation>Ogni volta che usi questo computer per almeno cinque minuti, compare qui.</translation>
    </message>
    <message>
      <source>Edge</source>
      <translation>Edge</translation>
    </message>
    <message>
      <source>Everyday services</source>
      <translation>Servizi quotidiani</translation>
    </message>
    <message>
      <source>Everything stays on this Mac.</source>
      <translation>Tutto resta su questo computer.</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Esporta</translation>
    </message>
    <message>
      <source>Export as CSV…</source>
      <translation>Esporta come CSV…</translation>
    </message>
    <message>
      <source>Finish Setting Up…</source>
      <translation>Completa la configurazione…</translation>
    </message>
    <message>
      <source>First seen</source>
      <translation>Prima volta</translation>
    </message>
    <message>
      <source>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</source>
      <translation>Per questi siti Velmora conserva la durata delle visite, con il nome che scegli, senza indirizzo né titoli delle pagine. Attivare una categoria cambia anche ciò che è già registrato. L’interruzione vale solo per le visite future.</translation>
    </message>
    <message>
      <source>Forest</source>
      <translation>Foresta</translation>
    </message>
    <message>
      <source>from first to last</source>
      <translation>dall’inizio alla fine</translation>
    </message>
    <message>
      <source>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</source>
      <translation>D’ora in poi questo sito viene registrato con un nome a tua scelta, senza indirizzo né titoli delle pagine. Cambia anche ciò che è già registrato, in modo irreversibile.</translation>
    </message>
    <message>
      <source>Gambling and betting sites</source>
      <translation>Siti di gioco d’azzardo e scommesse</translation>
    </message>
    <message>
      <source>Games and fun</source>
      <translation>Giochi e svago</translation>
    </message>
    <message>
      <source>General</source>
      <translation>Generali</translation>
    </message>
    <message>
      <source>Get the iPhone App</source>
      <translation>Scarica l’app</translation>
    </message>
    <message>
      <source>Give your account permission to read %@ and everything in it.</source>
      <translation>Dai al tuo account il permesso di leggere %@ e tutto il suo contenuto.</translation>
    </message>
    <message>
      <source>Gmail</source>
      <translation>Gmail</translation>
    </message>
    <message>
      <source>Health</source>
      <translation>Salute</translation>
    </message>
    <message>
      <source>Hidden</source>
      <translation>Nascosto</translation>
    </message>
    <message>
      <source>Hidden Apps</source>
      <translation>App nascoste</translation>
    </message>
    <message>
      <source>Hidden Websites</source>
      <translation>Siti nascosti</translation>
    </message>
    <message>
      <source>Hide</source>
      <translation>Nascondi</translation>
    </message>
    <message>
      <source>Hide a website</source>
      <translation>Nascondi un sito</translation>
    </message>
    <message>
      <source>Hide an App…</source>
      <translation>Nascondi un’app…</translation>
    </message>
    <message>
      <source>Hide This App</source>
      <translation>Nascondi questa app</translation>
    </message>
    <message>
      <source>Hide This Site</source>
      <translation>Nascondi questo sito</translation>
    </message>
    <message>
      <source>How last week's time by type compared with the week before.</source>
      <translation>Il tempo per tipo della settimana scorsa, a confronto con la precedente.</translation>
    </message>
    <message>
      <source>HRV</source>
      <translation>HRV</translation>
    </message>
    <message>
      <source>In these %1$d days, you were on screens most around %2$@.</source>
      <translation>In questi %1$d giorni hai usato di più gli schermi verso le %2$@.</translation>
    </message>
    <message>
      <source>Include top apps and websites</source>
      <translation>Includi app e siti principali</translation>
    </message>
    <message>
      <source>Instagram</source>
      <translation>Instagram</translation>
    </message>
    <message>
      <source>Install and Reopen</source>
      <translation>Installa e riapri</translation>
    </message>
    <message>
      <source>Installing Velmora %@…</source>
      <translation>Installazione di Velmora %@…</translation>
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
      <translation>Serve l’autorizzazione di un amministratore.</translation>
    </message>
    <message>
      <source>Keep only the time on %@?</source>
      <translation>Conservare solo il tempo su %@?</translation>
    </message>
    <message>
      <source>Keep Time Only</source>
      <translation>Conserva solo il tempo</translation>
    </message>
    <message>
      <source>Keep Time Only…</source>
      <translation>Conserva solo il tempo…</translation>
    </message>
    <message>
      <source>Keep Velmora up to date</source>
      <translation>Aggiorna Velmora automaticamente</translation>
    </message>
    <message>
      <source>Kept on this Mac only</source>
      <translation>Conservato solo su questo computer</translation>
    </message>
    <message>
      <source>keystrokes</source>
      <translation>battute</translation>
    </message>
    <message>
      <source>Kindle</source>
      <translation>Kindle</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Lingua</translation>
    </message>
    <message>
      <source>Lark</source>
      <translation>Lark</translation>
    </message>
    <message>
      <source>Last screen at %@.</source>
      <translation>Ultimo schermo alle %@.</translation>
    </message>
    <message>
      <source>Last seen</source>
      <translation>Ultima volta</translation>
    </message>
    <message>
      <source>Last seen %@</source>
      <translation>Ultima attività: %@</translation>
    </message>
    <message>
      <source>Last week</source>
      <translation>La settimana scorsa</translation>
    </message>
    <message>
      <source>Last week in a few lines, each Monday</source>
      <translation>Ogni lunedì, la settimana scorsa in breve</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ less than the week before.</source>
      <translation>La settimana scorsa: %1$@ allo schermo, %2$@ in meno della precedente.</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ more than the week before.</source>
      <translation>La settimana scorsa: %1$@ allo schermo, %2$@ in più della precedente.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens, about the same as the week before.</source>
      <translation>La settimana scorsa: %@ allo schermo, più o meno come la precedente.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens.</source>
      <translation>La settimana scorsa: %@ allo schermo.</translation>
    </message>
    <message>
      <source>Later</source>
      <translation>Più tardi</translation>
    </message>
    <message>
      <source>Learning</source>
      <translation>Studio</translation>
    </message>
    <message>
      <source>Look</source>
      <translation>Stile</translation>
    </message>
    <message>
      <source>Mac</source>
      <translation>Computer</translation>
    </message>
    <message>
      <source>macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full Disk Access to read them.</source>
      <translation>La cronologia d’uso portata dal tuo Mac indica quali app erano aperte lì e sul tuo iPhone. A Velmora serve il permesso di leggerne la cartella.</translation>
    </message>
    <message>
      <source>Mail</source>
      <translation>Mail</translation>
    </message>
    <message>
      <source>Mail and chat</source>
      <translation>Email e chat</translation>
    </message>
    <message>
      <source>Maps</source>
      <translation>Mappe</translation>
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
      <translation>Messaggi</translation>
    </message>
    <message>
      <source>midnight</source>
      <translation>24:00</translation>
    </message>
    <message>
      <source>Money</source>
      <translation>Finanze</translation>
    </message>
    <message>
      <source>Month</source>
      <translation>Mese</translation>
    </message>
    <message>
      <source>Moon</source>
      <translation>Luna</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.</source>
      <translation>In testa: %1$@ (%2$d%%), poi %3$@, circa %4$@ al giorno.</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%).</source>
      <translation>In testa: %1$@ (%2$d%%).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</source>
      <translation>In testa al tempo allo schermo: %1$@ (%2$@), poi %3$@ (%4$@).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@).</source>
      <translation>In testa al tempo allo schermo: %1$@ (%2$@).</translation>
    </message>
    <message>
      <source>Most of your long making stretches happen between %@ and %@.</source>
      <translation>Le tue lunghe sessioni creative sono per lo più tra le %@ e le %@.</translation>
    </message>
    <message>
      <source>Mountain</source>
      <translation>Montagna</translation>
    </message>
    <message>
      <source>Moved most: %@.</source>
      <translation>Variazioni maggiori: %@.</translation>
    </message>
    <message>
      <source>Moving</source>
      <translation>Movimento</translation>
    </message>
    <message>
      <source>Music</source>
      <translation>Musica</translation>
    </message>
    <message>
      <source>My sites</source>
      <translation>I miei siti</translation>
    </message>
    <message>
      <source>Name to show, like Break</source>
      <translation>Nome da mostrare, ad es. Pausa</translation>
    </message>
    <message>
      <source>Netflix</source>
      <translation>Netflix</translation>
    </message>
    <message>
      <source>never</source>
      <translation>mai</translation>
    </message>
    <message>
      <source>New versions download in the background and install while you are away from your Mac.</source>
      <translation>Le nuove versioni si scaricano in background e si installano quando non sei al computer. Se serve una password, restano in attesa nel menu di Velmora.</translation>
    </message>
    <message>
      <source>News</source>
      <translation>News</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Successivo</translation>
    </message>
    <message>
      <source>Next Month</source>
      <translation>Mese successivo</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ less.</source>
      <translation>Le sere con uno schermo acceso nell’ultima mezz’ora, dormi %@ in meno.</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ more.</source>
      <translation>Le sere con uno schermo acceso nell’ultima mezz’ora, dormi %@ in più.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ less.</source>
      <translation>Le sere in cui sei allo schermo dopo le %@, dormi %@ in meno.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ more.</source>
      <translation>Le sere in cui sei allo schermo dopo le %@, dormi %@ in più.</translation>
    </message>
    <message>
      <source>No other apps are open</source>
      <translation>Nessun’altra app aperta</translation>
    </message>
    <message>
      <source>No other devices</source>
      <translation>Nessun altro dispositivo</translation>
    </message>
    <message>
      <source>No other devices yet. Devices signed in to the same Apple Account show up here.</source>
      <translation>Ancora nessun altro dispositivo. Compaiono qui se copi la cronologia d’uso di un Mac su questo computer.</translation>
    </message>
    <message>
      <source>No patterns yet</source>
      <translation>Ancora nessuna tendenza</translation>
    </message>
    <message>
      <source>No results</source>
      <translation>Nessun risultato</translation>
    </message>
    <message>
      <source>No stretches this day</source>
      <translation>Nessuna sessione in questo giorno</translation>
    </message>
    <message>
      <source>No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.</source>
      <translation>Nessun browser supportato. Funzionano Chrome, Chromium, Edge, Brave e Vivaldi.</translation>
    </message>
    <message>
      <source>No websites yet</source>
      <translation>Ancora nessun sito web</translation>
    </message>
    <message>
      <source>None yet. Right-click a site in Websites and choose Keep Time Only.</source>
      <translation>Ancora nessuno. Fai clic destro su un sito in Siti web e scegli «Conserva solo il tempo».</translation>
    </message>
    <message>
      <source>noon</source>
      <translation>12:00</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Note</translation>
    </message>
    <message>
      <source>Nothing recorded</source>
      <translation>Nessun dato</translation>
    </message>
    <message>
      <source>Nothing recorded this day.</source>
      <translation>Nessun dato per questo giorno.</translation>
    </message>
    <message>
      <source>Nothing this month yet</source>
      <translation>Ancora niente questo mese</translation>
    </message>
    <message>
      <source>Nothing was deleted</source>
      <translation>Non è stato eliminato nulla</translation>
    </message>
    <message>
      <source>Off screen</source>
      <translation>Senza schermi</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>On</source>
      <translation>Attivo</translation>
    </message>
    <message>
      <source>On %1$d of %2$d days, about %3$@ a day</source>
      <translation>%1$d gg su %2$d, circa %3$@ al giorno</translation>
    </message>
    <message>
      <source>On a screen now.</source>
      <translation>Ora sei allo schermo.</translation>
    </message>
    <message>
      <source>on a screen past %@</source>
      <translation>allo schermo dopo le %@</translation>
    </message>
    <message>
      <source>On days with more than %@ on your iPhone</source>
      <translation>Nei giorni con più di %@ sull’iPhone</translation>
    </message>
    <message>
      <source>On days you walk more than %@ steps</source>
      <translation>Nei giorni in cui fai più di %@ passi</translation>
    </message>
    <message>
      <source>On days you work out</source>
      <translation>Nei giorni in cui ti alleni</translation>
    </message>
    <message>
      <source>On mornings your HRV is below your usual %d ms</source>
      <translation>Le mattine in cui la tua HRV è sotto i soliti %d ms</translation>
    </message>
    <message>
      <source>On screens</source>
      <translation>Allo schermo</translation>
    </message>
    <message>
      <source>On screens in %d stretches, %@ in all.</source>
      <translation>Allo schermo in %d sessioni, %@ in tutto.</translation>
    </message>
    <message>
      <source>On screens in one long stretch, %@ in all.</source>
      <translation>Allo schermo in un’unica lunga sessione, %@ in tutto.</translation>
    </message>
    <message>
      <source>on screens since %@</source>
      <translation>allo schermo dal %@</translation>
    </message>
    <message>
      <source>On screens, a day</source>
      <translation>Schermi al giorno</translation>
    </message>
    <message>
      <source>On the Mac</source>
      <translation>Al computer</translation>
    </message>
    <message>
      <source>One mark is a day</source>
      <translation>Ogni tacca è un giorno</translation>
    </message>
    <message>
      <source>Open Page</source>
      <translation>Apri la pagina</translation>
    </message>
    <message>
      <source>Open Settings…</source>
      <translation>Correggi l’accesso…</translation>
    </message>
    <message>
      <source>Open Tracking Settings…</source>
      <translation>Apri le impostazioni di registrazione…</translation>
    </message>
    <message>
      <source>Open Velmora</source>
      <translation>Apri Velmora</translation>
    </message>
    <message>
      <source>Open Velmora when you log in</source>
      <translation>Apri Velmora all’accesso</translation>
    </message>
    <message>
      <source>Open Velmora…</source>
      <translation>Apri Velmora…</translation>
    </message>
    <message>
      <source>Open Website</source>
      <translation>Apri il sito</translation>
    </message>
    <message>
      <source>Open your browser to finish.</source>
      <translation>Apri il browser per finire.</translation>
    </message>
    <message>
      <source>Opens a menu.</source>
      <translation>Apre un menu.</translation>
    </message>
    <message>
      <source>Optional</source>
      <translation>Facoltativo</translation>
    </message>
    <message>
      <source>Other Devices</source>
      <translation>Altri dispositivi</translation>
    </message>
    <message>
      <source>Other Mac</source>
      <translation>Mac</translation>
    </message>
    <message>
      <source>Out moving at %@.</source>
      <translation>In movimento alle %@.</translation>
    </message>
    <message>
      <source>Overview</source>
      <translation>Panoramica</translation>
    </message>
    <message>
      <source>Page titles and addresses</source>
      <translation>Titoli e indirizzi delle pagine</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Pagine</translation>
    </message>
    <message>
      <source>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</source>
      <translation>Le pagine di un sito nascosto e dei suoi sottodomini contano solo come tempo nel browser.</translation>
    </message>
    <message>
      <source>Pattern</source>
      <translation>Frequenza</translation>
    </message>
    <message>
      <source>Patterns</source>
      <translation>Tendenze</translation>
    </message>
    <message>
      <source>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</source>
      <translation>Le tendenze compaiono dopo %d giorni di schermi e sonno. Devi solo viverli.</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Sospendi</translation>
    </message>
    <message>
      <source>Pause 1 Hour</source>
      <translation>Pausa di 1 ora</translation>
    </message>
    <message>
      <source>Pause for 1 Hour</source>
      <translation>Sospendi per 1 ora</translation>
    </message>
    <message>
      <source>Pause Recording</source>
      <translation>Sospendi la registrazione</translation>
    </message>
    <message>
      <source>Pause Until Tomorrow</source>
      <translation>Sospendi fino a domani</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>In pausa</translation>
    </message>
    <message>
      <source>Paused until %@</source>
      <translation>In pausa fino a: %@</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>Telefono</translation>
    </message>
    <message>
      <source>Phone call</source>
      <translation>Chiamata</translation>
    </message>
    <message>
      <source>Photos</source>
      <translation>Foto</translation>
    </message>
    <message>
      <source>Pick how your day looks</source>
      <translation>Scegli lo stile della tua giornata</translation>
    </message>
    <message>
      <source>Podcasts</source>
      <translation>Podcast</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>Precedente</translation>
    </message>
    <message>
      <source>Previous Month</source>
      <translation>Mese precedente</translation>
    </message>
    <message>
      <source>Privacy</source>
      <translation>Privacy</translation>
    </message>
    <message>
      <source>Privacy Policy</source>
      <translation>Privacy</translation>
    </message>
    <message>
      <source>Private browsing</source>
      <translation>Navigazione privata</translation>
    </message>
    <message>
      <source>Putting your days together…</source>
      <translation>Le tue giornate prendono forma…</translation>
    </message>
    <message>
      <source>QQ</source>
      <translation>QQ</translation>
    </message>
    <message>
      <source>Quit Velmora</source>
      <translation>Esci da Velmora</translation>
    </message>
    <message>
      <source>Range</source>
      <translation>Periodo</translation>
    </message>
    <message>
      <source>Read your browsers' history. Nothing from before Velmora needed it.</source>
      <translation>Cronologia dei browser letta. Non c’era nulla da completare prima di Velmora.</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>Lettura</translation>
    </message>
    <message>
      <source>Reading…</source>
      <translation>Lettura…</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>In registrazione</translation>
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
      <translation>Riapri ora</translation>
    </message>
    <message>
      <source>Resting HR</source>
      <translation>FC a riposo</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>Riprendi</translation>
    </message>
    <message>
      <source>Resume Recording</source>
      <translation>Riprendi la registrazione</translation>
    </message>
    <message>
      <source>Safari</source>
      <translation>Safari</translation>
    </message>
    <message>
      <source>Safari's history needs Full Disk Access.</source>
      <translation>Impossibile leggere la cronologia di Safari.</translation>
    </message>
    <message>
      <source>Same as macOS</source>
      <translation>Come il sistema</translation>
    </message>
    <message>
      <source>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</source>
      <translation>Stesse giornate, stessi numeri, sei modi di disegnarli. Puoi cambiare quando vuoi nelle impostazioni.</translation>
    </message>
    <message>
      <source>Saved %@ records.</source>
      <translation>Voci salvate: %@</translation>
    </message>
    <message>
      <source>Screens %@</source>
      <translation>Schermi %@</translation>
    </message>
    <message>
      <source>screens take up %d percentage points less of your waking time</source>
      <translation>gli schermi occupano %d punti percentuali in meno delle tue ore di veglia</translation>
    </message>
    <message>
      <source>screens take up %d percentage points more of your waking time</source>
      <translation>gli schermi occupano %d punti percentuali in più delle tue ore di veglia</translation>
    </message>
    <message>
      <source>Sea</source>
      <translation>Mare</translation>
    </message>
    <message>
      <source>Search</source>
      <translation>Cerca</translation>
    </message>
    <message>
      <source>Search and lookup</source>
      <translation>Ricerche</translation>
    </message>
    <message>
      <source>Search cleared</source>
      <translation>Ricerca cancellata</translation>
    </message>
    <message>
      <source>Search sites and pages</source>
      <translation>Cerca siti e pagine</translation>
    </message>
    <message>
      <source>Select a row to see when it happened, its pages, and what to do with it.</source>
      <translation>Seleziona una riga per vederne orari, pagine e azioni disponibili.</translation>
    </message>
    <message>
      <source>Send Feedback…</source>
      <translation>Invia feedback…</translation>
    </message>
    <message>
      <source>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</source>
      <translation>Invia un ID di installazione casuale, le sezioni di Velmora che apri e l’esito della sincronizzazione. Mai titoli di finestre, indirizzi web, nomi di app o valori di sonno e cuore.</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Impostazioni</translation>
    </message>
    <message>
      <source>Settings…</source>
      <translation>Impostazioni…</translation>
    </message>
    <message>
      <source>Shopping</source>
      <translation>Acquisti</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>Mostra</translation>
    </message>
    <message>
      <source>Show %@ again</source>
      <translation>Mostra di nuovo %@</translation>
    </message>
    <message>
      <source>Show All</source>
      <translation>Mostra tutto</translation>
    </message>
    <message>
      <source>Show Data Folder</source>
      <translation>Mostra la cartella dei dati</translation>
    </message>
    <message>
      <source>Show in Finder</source>
      <translation>Mostra in File</translation>
    </message>
    <message>
      <source>Show my days in Velmora on iPhone</source>
      <translation>Mostra le mie giornate in Velmora su iPhone</translation>
    </message>
    <message>
      <source>Show these as</source>
      <translation>Mostrali come</translation>
    </message>
    <message>
      <source>Sites you visit most</source>
      <translation>Siti più visitati</translation>
    </message>
    <message>
      <source>Sleep %@</source>
      <translation>Sonno %@</translation>
    </message>
    <message>
      <source>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</source>
      <translation>Sonno e cuore arrivano già. Aggiorna Velmora sul tuo iPhone per aggiungere passi e allenamenti.</translation>
    </message>
    <message>
      <source>Sleep and heart data come from Apple Health, sent straight from your iPhone.</source>
      <translation>I dati su sonno e cuore arrivano da Apple Salute, direttamente dal tuo iPhone.</translation>
    </message>
    <message>
      <source>Sleep, heart and movement</source>
      <translation>Sonno, cuore e movimento</translation>
    </message>
    <message>
      <source>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them straight to this Mac over your Wi-Fi.</source>
      <translation>Un anno di sonno, battito, passi e allenamenti da Apple Salute. Velmora sul tuo iPhone li invia direttamente a questo computer tramite il tuo Wi-Fi.</translation>
    </message>
    <message>
      <source>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</source>
      <translation>Sonno, schermi e il tempo in mezzo, annotati per te. Niente da scrivere, niente da etichettare.</translation>
    </message>
    <message>
      <source>So far, a usual day: %@.</source>
      <translation>Finora, una giornata tipo: %@.</translation>
    </message>
    <message>
      <source>Social</source>
      <translation>Social</translation>
    </message>
    <message>
      <source>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</source>
      <translation>Alcuni siti e app non sono ancora classificati. Fai clic destro nell’elenco per assegnare un tipo.</translation>
    </message>
    <message>
      <source>Sort…</source>
      <translation>Classifica…</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>Fonti</translation>
    </message>
    <message>
      <source>Spotify</source>
      <translation>Spotify</translation>
    </message>
    <message>
      <source>Stars</source>
      <translation>Stelle</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>Passi</translation>
    </message>
    <message>
      <source>Still on a screen at midnight.</source>
      <translation>A mezzanotte ancora allo schermo.</translation>
    </message>
    <message>
      <source>Stop</source>
      <translation>Interrompi</translation>
    </message>
    <message>
      <source>Stop naming %@</source>
      <translation>Interrompi il solo tempo per %@</translation>
    </message>
    <message>
      <source>Stretches</source>
      <translation>Sessioni</translation>
    </message>
    <message>
      <source>switches an hour</source>
      <translation>cambi all’ora</translation>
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
      <translation>Non ha funzionato e nulla è stato modificato.</translation>
    </message>
    <message>
      <source>The app is hidden.</source>
      <translation>L'app è nascosta.</translation>
    </message>
    <message>
      <source>The change couldn't be saved</source>
      <translation>Impossibile salvare la modifica</translation>
    </message>
    <message>
      <source>The file belongs to another program.</source>
      <translation>Il file appartiene a un altro programma.</translation>
    </message>
    <message>
      <source>The login item couldn't be changed</source>
      <translation>Impossibile modificare l’elemento di login</translation>
    </message>
    <message>
      <source>The look changes the main window, the menu bar and the Dock icon here, and Velmora on your iPhone.</source>
      <translation>Lo stile cambia qui la finestra principale, la sua icona e quella nell’area di notifica, oltre a Velmora sul tuo iPhone.</translation>
    </message>
    <message>
      <source>The records could not be read.</source>
      <translation>Impossibile leggere i dati.</translation>
    </message>
    <message>
      <source>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</source>
      <translation>La giornata di ieri in una frase, una volta tra le 9 e le 12. Nient’altro.</translation>
    </message>
    <message>
      <source>The tick is your usual</source>
      <translation>La tacca indica il tuo solito</translation>
    </message>
    <message>
      <source>This copy wasn't installed as a package. Update it the way you installed it.</source>
      <translation>Questa copia non è stata installata come pacchetto. Aggiornala come l’hai installata.</translation>
    </message>
    <message>
      <source>This day</source>
      <translation>Questo giorno</translation>
    </message>
    <message>
      <source>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</source>
      <translation>Questo desktop non comunica alle altre app quale finestra è in primo piano. GNOME, KDE Plasma, Sway e i desktop X11 lo fanno.</translation>
    </message>
    <message>
      <source>This Mac</source>
      <translation>Questo computer</translation>
    </message>
    <message>
      <source>This month</source>
      <translation>Questo mese</translation>
    </message>
    <message>
      <source>This month by type</source>
      <translation>Questo mese per tipo</translation>
    </message>
    <message>
      <source>This month fills in as your days go by.</source>
      <translation>Il mese si riempie giorno dopo giorno.</translation>
    </message>
    <message>
      <source>This week</source>
      <translation>Questa settimana</translation>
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
      <translation>Il tempo alla luce dei monti. Un crinale al giorno.</translation>
    </message>
    <message>
      <source>Time by the hourglass. A fall of sand for every day.</source>
      <translation>Il tempo della clessidra. Un filo di sabbia al giorno.</translation>
    </message>
    <message>
      <source>Time by the phases. A moon for every day.</source>
      <translation>Il tempo delle fasi lunari. Una luna al giorno.</translation>
    </message>
    <message>
      <source>Time by the tides. A wave for every day.</source>
      <translation>Il tempo delle maree. Un’onda al giorno.</translation>
    </message>
    <message>
      <source>Time by the turning sky. An arc for every day.</source>
      <translation>Il tempo del cielo che ruota. Un arco al giorno.</translation>
    </message>
    <message>
      <source>Time by tree rings. A ring for every day.</source>
      <translation>Il tempo negli anelli degli alberi. Un anello al giorno.</translation>
    </message>
    <message>
      <source>Time by type</source>
      <translation>Tempo per tipo</translation>
    </message>
    <message>
      <source>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</source>
      <translation>Il tempo in un’app nascosta conta comunque come tempo allo schermo, come «Nascosto», senza nome dell’app, finestra o pagina.</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points less of your waking time</source>
      <translation>il tempo senza schermi occupa %d punti percentuali in meno delle tue ore di veglia</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points more of your waking time</source>
      <translation>il tempo senza schermi occupa %d punti percentuali in più delle tue ore di veglia</translation>
    </message>
    <message>
      <source>Time Only</source>
      <translation>Solo il tempo</translation>
    </message>
    <message>
      <source>Times back</source>
      <translation>Visite</translation>
    </message>
    <message>
      <source>Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on this Mac, so your months and patterns start with months instead of days.</source>
      <translation>Timing ha annotato le app usate sul tuo Mac. Velmora le legge una volta, su questo computer, così mesi e tendenze partono da mesi di dati anziché da giorni.</translation>
    </message>
    <message>
      <source>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</source>
      <translation>Per mostrare nomi e icone delle app degli altri dispositivi, Velmora ne cerca gli ID nell’elenco pubblico dell’App Store di Apple. Non viene inviato nulla su di te.</translation>
    </message>
    <message>
      <source>Today</source>
      <translation>Oggi</translation>
    </message>
    <message>
      <source>today</source>
      <translation>oggi</translation>
    </message>
    <message>
      <source>Today: %@</source>
      <translation>Oggi: %@</translation>
    </message>
    <message>
      <source>Tracking</source>
      <translation>Registrazione</translation>
    </message>
    <message>
      <source>Try again later.</source>
      <translation>Riprova più tardi.</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Tipo</translation>
    </message>
    <message>
      <source>Type, %@</source>
      <translation>Tipo, %@</translation>
    </message>
    <message>
      <source>Unbroken at the Mac</source>
      <translation>Al computer senza interruzioni</translation>
    </message>
    <message>
      <source>Unbroken: 45 minutes or more with few app switches</source>
      <translation>Senza interruzioni: almeno 45 minuti con pochi cambi di app</translation>
    </message>
    <message>
      <source>Uncategorized</source>
      <translation>Non classificato</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Sconosciuto</translation>
    </message>
    <message>
      <source>Unnamed site</source>
      <translation>Sito senza nome</translation>
    </message>
    <message>
      <source>Until %@</source>
      <translation>fino a %@</translation>
    </message>
    <message>
      <source>Until Tomorrow</source>
      <translation>Fino a domani</translation>
    </message>
    <message>
      <source>Up at %@.</source>
      <translation>In piedi alle %@.</translation>
    </message>
    <message>
      <source>Update to %@ and Reopen</source>
      <translation>Aggiorna a %@ e riapri</translation>
    </message>
    <message>
      <source>Updates arrive through PackageKit, free software under the GNU GPL.</source>
      <translation>Gli aggiornamenti arrivano tramite PackageKit, software libero con licenza GNU GPL.</translation>
    </message>
    <message>
      <source>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</source>
      <translation>Gli aggiornamenti arrivano tramite PackageKit, assente su questo sistema. Usa il tuo gestore di pacchetti.</translation>
    </message>
    <message>
      <source>Usually asleep by %@.</source>
      <translation>Di solito ti addormenti entro le %@.</translation>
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
      <translation>Velmora %@ è disponibile</translation>
    </message>
    <message>
      <source>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</source>
      <translation>Velmora interroga i browser tramite il servizio di accessibilità del desktop, che non è attivo. Installa at-spi2-core e accedi di nuovo.</translation>
    </message>
    <message>
      <source>Velmora can't be updated</source>
      <translation>Impossibile aggiornare Velmora</translation>
    </message>
    <message>
      <source>Velmora can't open its records</source>
      <translation>Velmora non riesce ad aprire i suoi dati</translation>
    </message>
    <message>
      <source>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</source>
      <translation>Velmora non è riuscita a scrivere la sua voce nella cartella di avvio automatico, quindi nulla è cambiato. Controlla di poter scrivere in quella cartella e riprova.</translation>
    </message>
    <message>
      <source>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</source>
      <translation>Velmora non è riuscita a scrivere nei suoi dati, quindi nulla è cambiato. Controlla lo spazio sul disco e riprova.</translation>
    </message>
    <message>
      <source>Velmora found no earlier records on this Mac, so it starts from today. Come back this evening: your day will already have a shape.</source>
      <translation>Velmora non ha trovato dati precedenti su questo computer, quindi parte da oggi. Torna stasera: la tua giornata avrà già una forma.</translation>
    </message>
    <message numerus="yes">
      <source>Velmora found your last %d days</source>
      <translation>
        <numerusform>Velmora ha trovato %d giorno</numerusform>
        <numerusform>Velmora ha trovato i tuoi ultimi %d giorni</numerusform>
      </translation>
    </message>
    <message>
      <source>Velmora is up to date</source>
      <translation>Velmora è all’ultima versione</translation>
    </message>
    <message>
      <source>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</source>
      <translation>Velmora ha bisogno di una piccola estensione di GNOME, ma tutte le estensioni sono disattivate. Attivale nell’app Estensioni e riprova.</translation>
    </message>
    <message>
      <source>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</source>
      <translation>Velmora legge l’indirizzo della scheda attiva per mostrare su quali siti e pagine è andato il tuo tempo. Le finestre private e in incognito sono escluse. Firefox non può essere letto.</translation>
    </message>
    <message>
      <source>Velmora Settings</source>
      <translation>Impostazioni di Velmora</translation>
    </message>
    <message>
      <source>Velmora switches language when it opens again.</source>
      <translation>Velmora cambierà lingua alla riapertura.</translation>
    </message>
    <message>
      <source>Version %@ (%@)</source>
      <translation>Versione %@ (%@)</translation>
    </message>
    <message>
      <source>Video and music</source>
      <translation>Video e musica</translation>
    </message>
    <message>
      <source>vs. the month before</source>
      <translation>rispetto al mese prima</translation>
    </message>
    <message>
      <source>vs. the week before</source>
      <translation>rispetto alla settimana prima</translation>
    </message>
    <message>
      <source>vs. your last 7 days</source>
      <translation>rispetto agli ultimi 7 giorni</translation>
    </message>
    <message>
      <source>Watch</source>
      <translation>Watch</translation>
    </message>
    <message>
      <source>Website</source>
      <translation>Sito web</translation>
    </message>
    <message>
      <source>Websites</source>
      <translation>Siti web</translation>
    </message>
    <message>
      <source>Websites and pages</source>
      <translation>Siti web e pagine</translation>
    </message>
    <message>
      <source>WeChat</source>
      <translation>WeChat</translation>
    </message>
    <message>
      <source>Week</source>
      <translation>Settimana</translation>
    </message>
    <message>
      <source>Weibo</source>
      <translation>Weibo</translation>
    </message>
    <message>
      <source>Welcome to Velmora</source>
      <translation>Ti diamo il benvenuto in Velmora</translation>
    </message>
    <message>
      <source>What %d days of your days say</source>
      <translation>Cosa raccontano %d giorni</translation>
    </message>
    <message>
      <source>What %d months of your days say</source>
      <translation>Cosa raccontano %d mesi</translation>
    </message>
    <message>
      <source>What %d weeks of your days say</source>
      <translation>Cosa raccontano %d settimane</translation>
    </message>
    <message>
      <source>What 1 day of your days says</source>
      <translation>Cosa racconta 1 giorno</translation>
    </message>
    <message>
      <source>WhatsApp</source>
      <translation>WhatsApp</translation>
    </message>
    <message>
      <source>Where the Time Went</source>
      <translation>Dov’è andato il tempo</translation>
    </message>
    <message>
      <source>Where your 24 hours go</source>
      <translation>Dove vanno le tue 24 ore</translation>
    </message>
    <message>
      <source>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac.</source>
      <translation>Quale app e quale sito sono in primo piano e se sei alla tastiera. I titoli delle finestre restano su questo computer.</translation>
    </message>
    <message>
      <source>Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. Private windows are left out.</source>
      <translation>Su quale sito e pagina hai passato ogni minuto nel browser. Consentirlo attiva il servizio di accessibilità del desktop; poi riapri il browser. Le finestre private sono escluse.</translation>
    </message>
    <message>
      <source>While paused nothing is recorded. The time shows as no record, not as time away.</source>
      <translation>Durante la pausa non viene registrato nulla. Quel tempo risulta senza dati, non come assenza.</translation>
    </message>
    <message>
      <source>Window titles</source>
      <translation>Titoli delle finestre</translation>
    </message>
    <message>
      <source>Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</source>
      <translation>I titoli delle finestre e gli indirizzi web restano su questo computer. I dati su sonno e cuore arrivano da Velmora sul tuo iPhone, che riceve il riepilogo del giorno, direttamente tramite il tuo Wi-Fi. Noi non vediamo nulla.</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>Finestre</translation>
    </message>
    <message>
      <source>with a screen right before sleep</source>
      <translation>con schermo prima di dormire</translation>
    </message>
    <message>
      <source>with a workout</source>
      <translation>con allenamento</translation>
    </message>
    <message>
      <source>with fewer</source>
      <translation>con meno</translation>
    </message>
    <message>
      <source>with less</source>
      <translation>con meno</translation>
    </message>
    <message>
      <source>with lower HRV</source>
      <translation>con HRV più bassa</translation>
    </message>
    <message>
      <source>with more phone time</source>
      <translation>con più telefono</translation>
    </message>
    <message>
      <source>with more steps</source>
      <translation>con più passi</translation>
    </message>
    <message>
      <source>With these off, Velmora keeps only which app or site, and for how long.</source>
      <translation>Se li disattivi, Velmora conserva solo l’app o il sito e la durata.</translation>
    </message>
    <message>
      <source>without</source>
      <translation>senza</translation>
    </message>
    <message>
      <source>Work and browsing</source>
      <translation>Lavoro e web</translation>
    </message>
    <message>
      <source>Work tools</source>
      <translation>Lavoro</translation>
    </message>
    <message>
      <source>X</source>
      <translation>X</translation>
    </message>
    <message>
      <source>Yesterday</source>
      <translation>Ieri</translation>
    </message>
    <message>
      <source>Yesterday in one line, each morning</source>
      <translation>Ogni mattina, ieri in una riga</translation>
    </message>
    <message>
      <source>You can turn these on later in Settings › Sources.</source>
      <translation>Puoi attivarli più tardi in Impostazioni › Fonti.</translation>
    </message>
    <message>
      <source>you fall asleep %@ earlier</source>
      <translation>ti addormenti %@ prima</translation>
    </message>
    <message>
      <source>you fall asleep %@ later</source>
      <translation>ti addormenti %@ più tardi</translation>
    </message>
    <message>
      <source>you sleep %@ less</source>
      <translation>dormi %@ in meno</translation>
    </message>
    <message>
      <source>you sleep %@ more</source>
      <translation>dormi %@ in più</translation>
    </message>
    <message>
      <source>You slept %@ less than usual.</source>
      <translation>Hai dormito %@ meno del solito.</translation>
    </message>
    <message>
      <source>You slept %@ more than usual.</source>
      <translation>Hai dormito %@ più del solito.</translation>
    </message>
    <message>
      <source>you spend %@ less on your iPhone</source>
      <translation>passi %@ in meno sull’iPhone</translation>
    </message>
    <message>
      <source>you spend %@ more on your iPhone</source>
      <translation>passi %@ in più sull’iPhone</translation>
    </message>
    <message>
      <source>You were on screens %@ less than usual.</source>
      <translation>Hai passato allo schermo %@ meno del solito.</translation>
    </message>
    <message>
      <source>You were on screens %@ more than usual.</source>
      <translation>Hai passato allo schermo %@ più del solito.</translation>
    </message>
    <message>
      <source>You're set. Your days since %@ are ready.</source>
      <translation>Tutto pronto. Inizio delle tue giornate: %@.</translation>
    </message>
    <message>
      <source>Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks show which sites the time went to.</source>
      <translation>I browser hanno una loro cronologia. Velmora la legge una volta, su questo computer, così anche le settimane passate mostrano i loro siti.</translation>
    </message>
    <message>
      <source>Your browsing before today</source>
      <translation>La tua navigazione passata</translation>
    </message>
    <message>
      <source>Your Data</source>
      <translation>I tuoi dati</translation>
    </message>
    <message>
      <source>Your day starts here. Velmora fills this in as it goes, nothing to log.</source>
      <translation>La tua giornata inizia qui. Velmora la completa man mano, senza nulla da annotare.</translation>
    </message>
    <message>
      <source>Your earlier records are brought in.</source>
      <translation>I tuoi dati precedenti sono stati importati.</translation>
    </message>
    <message>
      <source>Your first day starts now</source>
      <translation>Il tuo primo giorno inizia ora</translation>
    </message>
    <message>
      <source>Your history in Timing</source>
      <translation>La tua cronologia di Timing</translation>
    </message>
    <message>
      <source>Your iPhone and the last four weeks</source>
      <translation>Il tuo iPhone e le ultime quattro settimane</translation>
    </message>
    <message>
      <source>Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources.</source>
      <translation>Il tempo nelle app del tuo iPhone compare qui se copi la cronologia d’uso di un Mac su questo computer. Scegli i dispositivi in Impostazioni › Fonti.</translation>
    </message>
    <message>
      <source>Your last %d days</source>
      <translation>I tuoi ultimi %d giorni</translation>
    </message>
    <message>
      <source>Your records and settings stay as they are.</source>
      <translation>I tuoi dati e le impostazioni restano invariati.</translation>
    </message>
    <message>
      <source>Your software sources offer no newer version.</source>
      <translation>Le tue sorgenti software non offrono una versione più recente.</translation>
    </message>
    <message>
      <source>Your types and their hours</source>
      <translation>I tuoi tipi e i loro orari</translation>
    </message>
    <message>
      <source>Your usual</source>
      <translation>Il tuo solito</translation>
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
      <translation>© Il team di Velmora</translation>
    </message>
    <message>
      <source>打不开数据库</source>
      <translation>Impossibile aprire il database.</translation>
    </message>
  </context>
</TS>
