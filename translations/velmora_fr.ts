<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
  <context>
    <name>Velmora</name>
    <message>
      <source>%1$@ to %2$@</source>
      <translation>De %1$@ à %2$@</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ less than usual.</source>
      <translation>%1$@ a pris %2$@ de moins que d’habitude.</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ more than usual.</source>
      <translation>%1$@ a pris %2$@ de plus que d’habitude.</translation>
    </message>
    <message>
      <source>%1$d more under a minute, %2$@ in all</source>
      <translation>%1$d de plus sous une minute, %2$@ en tout</translation>
    </message>
    <message>
      <source>%@ %@</source>
      <translation>%@ %@</translation>
    </message>
    <message>
      <source>%@ a day</source>
      <translation>%@ par jour</translation>
    </message>
    <message>
      <source>%@ asleep</source>
      <translation>%@ de sommeil</translation>
    </message>
    <message>
      <source>%@ in hidden apps</source>
      <translation>%@ dans des apps masquées</translation>
    </message>
    <message>
      <source>%@ is hidden.</source>
      <translation>%@ est masqué.</translation>
    </message>
    <message>
      <source>%@ is shown again.</source>
      <translation>%@ est de nouveau affiché.</translation>
    </message>
    <message>
      <source>%@ less</source>
      <translation>%@ de moins</translation>
    </message>
    <message>
      <source>%@ less than usual</source>
      <translation>%@ de moins que d’habitude</translation>
    </message>
    <message>
      <source>%@ more</source>
      <translation>%@ de plus</translation>
    </message>
    <message>
      <source>%@ more than usual</source>
      <translation>%@ de plus que d’habitude</translation>
    </message>
    <message>
      <source>%@ moving</source>
      <translation>%@ d’activité</translation>
    </message>
    <message>
      <source>%@ of %@ at the Mac</source>
      <translation>%@ sur %@ à l’ordinateur</translation>
    </message>
    <message>
      <source>%@ of waking hours</source>
      <translation>%@ du temps d’éveil</translation>
    </message>
    <message>
      <source>%@ off screen</source>
      <translation>%@ hors écran</translation>
    </message>
    <message>
      <source>%@ on screens</source>
      <translation>%@ sur écran</translation>
    </message>
    <message>
      <source>%@ steps</source>
      <translation>%@ pas</translation>
    </message>
    <message>
      <source>%@, %@.</source>
      <translation>%@, %@.</translation>
    </message>
    <message>
      <source>%@: %@ less a day than %@</source>
      <translation>%@ : %@ de moins par jour qu’en %@</translation>
    </message>
    <message>
      <source>%@: %@ more a day than %@</source>
      <translation>%@ : %@ de plus par jour qu’en %@</translation>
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
        <numerusform>%d app sur vos autres appareils</numerusform>
        <numerusform>%d apps sur vos autres appareils</numerusform>
      </translation>
    </message>
    <message>
      <source>%d days %@</source>
      <translation>%d jours %@</translation>
    </message>
    <message>
      <source>%d days with no screen records on this Mac are left out.</source>
      <translation>%d jours sans données d’écran sur cet ordinateur ne sont pas comptés.</translation>
    </message>
    <message>
      <source>%d min</source>
      <translation>%d min</translation>
    </message>
    <message numerus="yes">
      <source>%d moments, point at the strip to see each one</source>
      <translation>
        <numerusform>%d moment, survolez la bande pour le voir</numerusform>
        <numerusform>%d moments, survolez la bande pour les voir</numerusform>
      </translation>
    </message>
    <message>
      <source>%d more</source>
      <translation>%d de plus</translation>
    </message>
    <message>
      <source>%d nights %@</source>
      <translation>%d nuits %@</translation>
    </message>
    <message numerus="yes">
      <source>%d results</source>
      <translation>
        <numerusform>%d résultat</numerusform>
        <numerusform>%d résultats</numerusform>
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
        <numerusform>%d site et %d h de navigation passée remis à leur place.</numerusform>
        <numerusform>%d sites et %d h de navigation passée remis à leur place.</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d stretches</source>
      <translation>
        <numerusform>%d session</numerusform>
        <numerusform>%d sessions</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d switches</source>
      <translation>
        <numerusform>%d bascule</numerusform>
        <numerusform>%d bascules</numerusform>
      </translation>
    </message>
    <message>
      <source>%d%% of this time</source>
      <translation>%d %% de ce temps</translation>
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
      <translation>1 jour %@</translation>
    </message>
    <message>
      <source>1 day with no screen records on this Mac is left out.</source>
      <translation>1 jour sans données d’écran sur cet ordinateur n’est pas compté.</translation>
    </message>
    <message>
      <source>1 night %@</source>
      <translation>1 nuit %@</translation>
    </message>
    <message>
      <source>&lt;1 min</source>
      <translation>&lt;1 min</translation>
    </message>
    <message>
      <source>A day much like your usual one.</source>
      <translation>Une journée assez semblable aux autres.</translation>
    </message>
    <message>
      <source>A fall of sand is a day, its pile the total</source>
      <translation>Un filet de sable, un jour ; son tas, le total</translation>
    </message>
    <message>
      <source>A moon is a day, fuller with more screen time</source>
      <translation>Une lune, un jour ; plus pleine avec plus d’écran</translation>
    </message>
    <message>
      <source>A quiet day on this Mac.</source>
      <translation>Une journée calme sur cet ordinateur.</translation>
    </message>
    <message>
      <source>A ridge is a day</source>
      <translation>Une crête, un jour</translation>
    </message>
    <message>
      <source>A ring is a day</source>
      <translation>Un cerne, un jour</translation>
    </message>
    <message>
      <source>A usual day: %@.</source>
      <translation>Une journée type : %@.</translation>
    </message>
    <message>
      <source>A wave is a day</source>
      <translation>Une vague, un jour</translation>
    </message>
    <message>
      <source>About %1$@ a day, mostly %2$@–%3$@</source>
      <translation>Environ %1$@ par jour, surtout de %2$@ à %3$@</translation>
    </message>
    <message>
      <source>About %@ a day, spread through the day</source>
      <translation>Environ %@ par jour, au fil de la journée</translation>
    </message>
    <message>
      <source>about the same</source>
      <translation>à peu près pareil</translation>
    </message>
    <message>
      <source>About Velmora</source>
      <translation>À propos de Velmora</translation>
    </message>
    <message>
      <source>active</source>
      <translation>d’activité</translation>
    </message>
    <message>
      <source>Adult sites</source>
      <translation>Sites pour adultes</translation>
    </message>
    <message>
      <source>after 7 hours or more</source>
      <translation>après 7 heures ou plus</translation>
    </message>
    <message>
      <source>After nights under 6½ hours of sleep</source>
      <translation>Après une nuit de moins de 6 h 30</translation>
    </message>
    <message>
      <source>after short nights</source>
      <translation>après une nuit courte</translation>
    </message>
    <message>
      <source>After three days of screens, Velmora starts comparing each day with your usual one.</source>
      <translation>Après trois jours d’écran, Velmora compare chaque journée à votre journée type.</translation>
    </message>
    <message>
      <source>AI</source>
      <translation>IA</translation>
    </message>
    <message>
      <source>AI and learning</source>
      <translation>IA et apprentissage</translation>
    </message>
    <message>
      <source>Alipay</source>
      <translation>Alipay</translation>
    </message>
    <message>
      <source>Allow %@…</source>
      <translation>Autoriser %@…</translation>
    </message>
    <message>
      <source>Allow Full Disk Access in Settings › Sources so Velmora can read your last four weeks, and patterns appear right away.</source>
      <translation>Laissez Velmora lire l’historique d’utilisation de votre Mac dans Réglages › Sources : les tendances apparaîtront aussitôt.</translation>
    </message>
    <message>
      <source>Allow Full Disk Access to see your other devices.</source>
      <translation>Laissez Velmora lire l’historique d’utilisation de votre Mac pour voir vos autres appareils.</translation>
    </message>
    <message>
      <source>Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out.</source>
      <translation>Autorisez Velmora à lire l’adresse de l’onglet actif, puis rouvrez votre navigateur. Les fenêtres privées sont ignorées.</translation>
    </message>
    <message>
      <source>Allow…</source>
      <translation>Autoriser…</translation>
    </message>
    <message>
      <source>Almost there. Log out and back in, and recording starts.</source>
      <translation>Presque terminé. Déconnectez-vous puis reconnectez-vous pour lancer le suivi.</translation>
    </message>
    <message>
      <source>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</source>
      <translation>Presque terminé. Quittez puis rouvrez %@, et Velmora saura quel site est au premier plan.</translation>
    </message>
    <message>
      <source>An arc is a day</source>
      <translation>Un arc, un jour</translation>
    </message>
    <message>
      <source>Anonymous usage statistics</source>
      <translation>Statistiques d’utilisation anonymes</translation>
    </message>
    <message>
      <source>Another Mac is off at first: if you control it from this one, its time would count twice.</source>
      <translation>Un Mac est désactivé au départ : si vous le pilotez depuis cet ordinateur, son temps compterait double.</translation>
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
      <translation>Bascules d’app par heure</translation>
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
      <translation>Apps et fenêtres</translation>
    </message>
    <message>
      <source>Apps show up here as you use this Mac.</source>
      <translation>Les apps apparaissent ici à mesure que vous utilisez cet ordinateur.</translation>
    </message>
    <message>
      <source>Apps you use most</source>
      <translation>Apps les plus utilisées</translation>
    </message>
    <message>
      <source>Apps, websites, pages and the sleep and heart data on this Mac go away and can't be brought back. Your settings stay. Data in Apple Health on your iPhone is not touched.</source>
      <translation>Les apps, sites, pages et données de sommeil et de cœur de cet ordinateur seront supprimés définitivement. Vos réglages sont conservés, sauf les types que vous avez choisis. Les données d’Apple Santé sur votre iPhone restent intactes.</translation>
    </message>
    <message>
      <source>Asleep</source>
      <translation>Sommeil</translation>
    </message>
    <message>
      <source>Asleep %@ earlier than in %@</source>
      <translation>Endormissement %@ plus tôt qu’en %@</translation>
    </message>
    <message>
      <source>Asleep %@ later than in %@</source>
      <translation>Endormissement %@ plus tard qu’en %@</translation>
    </message>
    <message>
      <source>Asleep, a night</source>
      <translation>Sommeil par nuit</translation>
    </message>
    <message>
      <source>at or above it</source>
      <translation>au niveau habituel ou plus</translation>
    </message>
    <message>
      <source>Away from screens</source>
      <translation>Hors écran</translation>
    </message>
    <message>
      <source>Away from screens %@ to %@.</source>
      <translation>Loin des écrans de %@ à %@.</translation>
    </message>
    <message>
      <source>Back %1$d times, %2$@ to %3$@</source>
      <translation>%1$d fois, de %2$@ à %3$@</translation>
    </message>
    <message>
      <source>Bilibili</source>
      <translation>Bilibili</translation>
    </message>
    <message>
      <source>Books</source>
      <translation>Livres</translation>
    </message>
    <message>
      <source>Bring It In</source>
      <translation>Importer</translation>
    </message>
    <message>
      <source>Brought in. Your days go back to %@.</source>
      <translation>Importé. Vos journées remontent au %@.</translation>
    </message>
    <message>
      <source>Browsers</source>
      <translation>Navigateurs</translation>
    </message>
    <message>
      <source>Caixin</source>
      <translation>Caixin</translation>
    </message>
    <message>
      <source>Calendar</source>
      <translation>Calendrier</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>Appareil photo</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Change how your day looks</source>
      <translation>Changer le style de votre journée</translation>
    </message>
    <message>
      <source>Chat and life</source>
      <translation>Chat et quotidien</translation>
    </message>
    <message>
      <source>ChatGPT</source>
      <translation>ChatGPT</translation>
    </message>
    <message>
      <source>Check for Updates…</source>
      <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
      <source>Checking for updates…</source>
      <translation>Recherche de mises à jour…</translation>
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
      <translation>Cliquez sur l’une d’elles pour voir ses fenêtres et ses pages</translation>
    </message>
    <message>
      <source>clicks</source>
      <translation>clics</translation>
    </message>
    <message>
      <source>Compared with your last 14 days</source>
      <translation>Par rapport à vos 14 derniers jours</translation>
    </message>
    <message>
      <source>Contact Us</source>
      <translation>Nous contacter</translation>
    </message>
    <message>
      <source>Continue</source>
      <translation>Continuer</translation>
    </message>
    <message>
      <source>Copied</source>
      <translation>Copié</translation>
    </message>
    <message>
      <source>Copy Address</source>
      <translation>Copier l’adresse</translation>
    </message>
    <message>
      <source>Copy the diagnostic ID</source>
      <translation>Copier l’identifiant de diagnostic</translation>
    </message>
    <message>
      <source>Couldn't save: %@</source>
      <translation>Enregistrement impossible : %@</translation>
    </message>
    <message>
      <source>Counted by site in Websites</source>
      <translation>Voir par site</translation>
    </message>
    <message>
      <source>Data folder</source>
      <translation>Dossier des données</translation>
    </message>
    <message>
      <source>Dating sites</source>
      <translation>Sites de rencontres</translation>
    </message>
    <message>
      <source>Day</source>
      <translation>Jour</translation>
    </message>
    <message>
      <source>Day %1$d of %2$@</source>
      <translation>Jour %1$d de %2$@</translation>
    </message>
    <message>
      <source>Days</source>
      <translation>Jours</translation>
    </message>
    <message>
      <source>Days recorded</source>
      <translation>Jours enregistrés</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Supprimer</translation>
    </message>
    <message>
      <source>Delete All Data</source>
      <translation>Tout supprimer</translation>
    </message>
    <message>
      <source>Delete All Data…</source>
      <translation>Tout supprimer…</translation>
    </message>
    <message>
      <source>Delete everything Velmora has recorded?</source>
      <translation>Supprimer tout ce que Velmora a enregistré ?</translation>
    </message>
    <message>
      <source>Desert</source>
      <translation>Désert</translation>
    </message>
    <message>
      <source>Details to Keep</source>
      <translation>Détails à conserver</translation>
    </message>
    <message>
      <source>Devices</source>
      <translation>Appareils</translation>
    </message>
    <message>
      <source>Diagnostic ID</source>
      <translation>Identifiant de diagnostic</translation>
    </message>
    <message>
      <source>DiDi</source>
      <translation>DiDi</translation>
    </message>
    <message>
      <source>done by then</source>
      <translation>sans écran à cette heure</translation>
    </message>
    <message>
      <source>Douyin</source>
      <translation>Douyin</translation>
    </message>
    <message>
      <source>Drag across to look at part of it</source>
      <translation>Faites glisser pour isoler une partie</translation>
    </message>
    <message>
      <source>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this Mac.</source>
      <translation>La forme de chaque journée, ses totaux et une phrase vont directement à Velmora sur votre iPhone par votre Wi-Fi. Les noms d’apps et de sites ne partent que si vous l’activez. Les titres de fenêtre et les adresses web ne quittent jamais cet ordinateur.</translation>
    </message>
    <message>
      <source>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</source>
      <translation>Chacune compare deux sortes de vos journées. Aucun conseil ici, seulement ce qu’elles révèlent.</translation>
    </message>
    <message>
      <source>Each time you sit down at this Mac for five minutes or more shows up here.</source>
      <translation>Chaque passage d’au moins cinq minutes sur cet ordinateur apparaît ici.</translation>
    </message>
    <message>
      <source>Edge</source>
      <translation>Edge</translation>
    </message>
    <message>
      <source>Everyday services</source>
      <translation>Vie pratique</translation>
    </message>
    <message>
      <source>Everything stays on this Mac.</source>
      <translation>Tout reste sur cet ordinateur.</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Exporter</translation>
    </message>
    <message>
      <source>Export as CSV…</source>
      <translation>Exporter en CSV…</translation>
    </message>
    <message>
      <source>Finish Setting Up…</source>
      <translation>Terminer la configuration…</translation>
    </message>
    <message>
      <source>First seen</source>
      <translation>Première fois</translation>
    </message>
    <message>
      <source>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</source>
      <translation>Pour ces sites, Velmora garde la durée de vos visites sous le nom de votre choix, sans adresse ni titres de page. Activer une catégorie modifie aussi ce qui est déjà enregistré. L’arrêt ne vaut que pour les visites à venir.</translation>
    </message>
    <message>
      <source>Forest</source>
      <translation>Forêt</translation>
    </message>
    <message>
      <source>from first to last</source>
      <translation>du début à la fin</translation>
    </message>
    <message>
      <source>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</source>
      <translation>Ce site sera désormais enregistré sous le nom de votre choix, sans son adresse ni ses titres de page. Ce qui est déjà enregistré change aussi, sans retour possible.</translation>
    </message>
    <message>
      <source>Gambling and betting sites</source>
      <translation>Sites de jeux d’argent et de paris</translation>
    </message>
    <message>
      <source>Games and fun</source>
      <translation>Jeux et loisirs</translation>
    </message>
    <message>
      <source>General</source>
      <translation>Général</translation>
    </message>
    <message>
      <source>Get the iPhone App</source>
      <translation>Obtenir l’app iPhone</translation>
    </message>
    <message>
      <source>Give your account permission to read %@ and everything in it.</source>
      <translation>Donnez à votre compte le droit de lire %@ et tout son contenu.</translation>
    </message>
    <message>
      <source>Gmail</source>
      <translation>Gmail</translation>
    </message>
    <message>
      <source>Health</source>
      <translation>Santé</translation>
    </message>
    <message>
      <source>Hidden</source>
      <translation>Masqué</translation>
    </message>
    <message>
      <source>Hidden Apps</source>
      <translation>Apps masquées</translation>
    </message>
    <message>
      <source>Hidden Websites</source>
      <translation>Sites masqués</translation>
    </message>
    <message>
      <source>Hide</source>
      <translation>Masquer</translation>
    </message>
    <message>
      <source>Hide a website</source>
      <translation>Masquer un site</translation>
    </message>
    <message>
      <source>Hide an App…</source>
      <translation>Masquer une app…</translation>
    </message>
    <message>
      <source>Hide This App</source>
      <translation>Masquer cette app</translation>
    </message>
    <message>
      <source>Hide This Site</source>
      <translation>Masquer ce site</translation>
    </message>
    <message>
      <source>How last week's time by type compared with the week before.</source>
      <translation>Le temps par type de la semaine passée, comparé à la précédente.</translation>
    </message>
    <message>
      <source>HRV</source>
      <translation>VFC</translation>
    </message>
    <message>
      <source>In these %1$d days, you were on screens most around %2$@.</source>
      <translation>Sur ces %1$d jours, c’est vers %2$@ que vous étiez le plus sur écran.</translation>
    </message>
    <message>
      <source>Include top apps and websites</source>
      <translation>Inclure les apps et sites principaux</translation>
    </message>
    <message>
      <source>Instagram</source>
      <translation>Instagram</translation>
    </message>
    <message>
      <source>Install and Reopen</source>
      <translation>Installer et rouvrir</translation>
    </message>
    <message>
      <source>Installing Velmora %@…</source>
      <translation>Installation de Velmora %@…</translation>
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
      <translation>L’autorisation d’un administrateur est nécessaire.</translation>
    </message>
    <message>
      <source>Keep only the time on %@?</source>
      <translation>Ne garder que la durée pour %@ ?</translation>
    </message>
    <message>
      <source>Keep Time Only</source>
      <translation>Garder la durée seule</translation>
    </message>
    <message>
      <source>Keep Time Only…</source>
      <translation>Garder la durée seule…</translation>
    </message>
    <message>
      <source>Keep Velmora up to date</source>
      <translation>Maintenir Velmora à jour</translation>
    </message>
    <message>
      <source>Kept on this Mac only</source>
      <translation>Conservé uniquement sur cet ordinateur</translation>
    </message>
    <message>
      <source>keystrokes</source>
      <translation>frappes</translation>
    </message>
    <message>
      <source>Kindle</source>
      <translation>Kindle</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Langue</translation>
    </message>
    <message>
      <source>Lark</source>
      <translation>Lark</translation>
    </message>
    <message>
      <source>Last screen at %@.</source>
      <translation>Dernier écran à %@.</translation>
    </message>
    <message>
      <source>Last seen</source>
      <translation>Dernière fois</translation>
    </message>
    <message>
      <source>Last seen %@</source>
      <translation>Dernière activité : %@</translation>
    </message>
    <message>
      <source>Last week</source>
      <translation>La semaine dernière</translation>
    </message>
    <message>
      <source>Last week in a few lines, each Monday</source>
      <translation>Chaque lundi, la semaine passée en bref</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ less than the week before.</source>
      <translation>La semaine dernière : %1$@ sur écran, %2$@ de moins que la précédente.</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ more than the week before.</source>
      <translation>La semaine dernière : %1$@ sur écran, %2$@ de plus que la précédente.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens, about the same as the week before.</source>
      <translation>La semaine dernière : %@ sur écran, à peu près comme la précédente.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens.</source>
      <translation>La semaine dernière : %@ sur écran.</translation>
    </message>
    <message>
      <source>Later</source>
      <translation>Plus tard</translation>
    </message>
    <message>
      <source>Learning</source>
      <translation>Apprentissage</translation>
    </message>
    <message>
      <source>Look</source>
      <translation>Style</translation>
    </message>
    <message>
      <source>Mac</source>
      <translation>Ordinateur</translation>
    </message>
    <message>
      <source>macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full Disk Access to read them.</source>
      <translation>L’historique d’utilisation repris de votre Mac indique les apps ouvertes sur celui-ci et sur votre iPhone. Velmora doit pouvoir lire son dossier.</translation>
    </message>
    <message>
      <source>Mail</source>
      <translation>Mail</translation>
    </message>
    <message>
      <source>Mail and chat</source>
      <translation>E-mail et chat</translation>
    </message>
    <message>
      <source>Maps</source>
      <translation>Plans</translation>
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
      <translation>Messages</translation>
    </message>
    <message>
      <source>midnight</source>
      <translation>minuit</translation>
    </message>
    <message>
      <source>Money</source>
      <translation>Finances</translation>
    </message>
    <message>
      <source>Month</source>
      <translation>Mois</translation>
    </message>
    <message>
      <source>Moon</source>
      <translation>Lune</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.</source>
      <translation>En tête : %1$@ (%2$d %%), puis %3$@, environ %4$@ par jour.</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%).</source>
      <translation>En tête : %1$@ (%2$d %%).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</source>
      <translation>En tête du temps d’écran : %1$@ (%2$@), puis %3$@ (%4$@).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@).</source>
      <translation>En tête du temps d’écran : %1$@ (%2$@).</translation>
    </message>
    <message>
      <source>Most of your long making stretches happen between %@ and %@.</source>
      <translation>Vos longues sessions de création ont surtout lieu entre %@ et %@.</translation>
    </message>
    <message>
      <source>Mountain</source>
      <translation>Montagne</translation>
    </message>
    <message>
      <source>Moved most: %@.</source>
      <translation>Plus forts écarts : %@.</translation>
    </message>
    <message>
      <source>Moving</source>
      <translation>Activité</translation>
    </message>
    <message>
      <source>Music</source>
      <translation>Musique</translation>
    </message>
    <message>
      <source>My sites</source>
      <translation>Mes sites</translation>
    </message>
    <message>
      <source>Name to show, like Break</source>
      <translation>Nom à afficher, par ex. Pause</translation>
    </message>
    <message>
      <source>Netflix</source>
      <translation>Netflix</translation>
    </message>
    <message>
      <source>never</source>
      <translation>jamais</translation>
    </message>
    <message>
      <source>New versions download in the background and install while you are away from your Mac.</source>
      <translation>Les nouvelles versions se téléchargent en arrière-plan et s’installent en votre absence. S’il faut un mot de passe, elles attendent dans le menu de Velmora.</translation>
    </message>
    <message>
      <source>News</source>
      <translation>News</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Suivant</translation>
    </message>
    <message>
      <source>Next Month</source>
      <translation>Mois suivant</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ less.</source>
      <translation>Les soirs où un écran reste allumé dans la demi-heure avant de dormir, vous dormez %@ de moins.</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ more.</source>
      <translation>Les soirs où un écran reste allumé dans la demi-heure avant de dormir, vous dormez %@ de plus.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ less.</source>
      <translation>Les soirs où vous êtes sur écran après %@, vous dormez %@ de moins.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ more.</source>
      <translation>Les soirs où vous êtes sur écran après %@, vous dormez %@ de plus.</translation>
    </message>
    <message>
      <source>No other apps are open</source>
      <translation>Aucune autre app n’est ouverte</translation>
    </message>
    <message>
      <source>No other devices</source>
      <translation>Aucun autre appareil</translation>
    </message>
    <message>
      <source>No other devices yet. Devices signed in to the same Apple Account show up here.</source>
      <translation>Pas encore d’autres appareils. Ils apparaissent ici si vous copiez l’historique d’utilisation d’un Mac sur cet ordinateur.</translation>
    </message>
    <message>
      <source>No patterns yet</source>
      <translation>Pas encore de tendances</translation>
    </message>
    <message>
      <source>No results</source>
      <translation>Aucun résultat</translation>
    </message>
    <message>
      <source>No stretches this day</source>
      <translation>Aucune session ce jour-là</translation>
    </message>
    <message>
      <source>No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.</source>
      <translation>Aucun navigateur compatible. Chrome, Chromium, Edge, Brave et Vivaldi fonctionnent.</translation>
    </message>
    <message>
      <source>No websites yet</source>
      <translation>Pas encore de sites web</translation>
    </message>
    <message>
      <source>None yet. Right-click a site in Websites and choose Keep Time Only.</source>
      <translation>Aucun pour l’instant. Dans Sites web, faites un clic droit sur un site et choisissez « Garder la durée seule ».</translation>
    </message>
    <message>
      <source>noon</source>
      <translation>midi</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notes</translation>
    </message>
    <message>
      <source>Nothing recorded</source>
      <translation>Rien d’enregistré</translation>
    </message>
    <message>
      <source>Nothing recorded this day.</source>
      <translation>Rien d’enregistré ce jour-là.</translation>
    </message>
    <message>
      <source>Nothing this month yet</source>
      <translation>Encore rien ce mois-ci</translation>
    </message>
    <message>
      <source>Nothing was deleted</source>
      <translation>Rien n’a été supprimé</translation>
    </message>
    <message>
      <source>Off screen</source>
      <translation>Hors écran</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>On</source>
      <translation>Activé</translation>
    </message>
    <message>
      <source>On %1$d of %2$d days, about %3$@ a day</source>
      <translation>%1$d j sur %2$d, env. %3$@ par jour</translation>
    </message>
    <message>
      <source>On a screen now.</source>
      <translation>Sur écran en ce moment.</translation>
    </message>
    <message>
      <source>on a screen past %@</source>
      <translation>sur écran après %@</translation>
    </message>
    <message>
      <source>On days with more than %@ on your iPhone</source>
      <translation>Les jours où vous passez plus de %@ sur votre iPhone</translation>
    </message>
    <message>
      <source>On days you walk more than %@ steps</source>
      <translation>Les jours où vous faites plus de %@ pas</translation>
    </message>
    <message>
      <source>On days you work out</source>
      <translation>Les jours où vous faites du sport</translation>
    </message>
    <message>
      <source>On mornings your HRV is below your usual %d ms</source>
      <translation>Les matins où votre VFC est sous vos %d ms habituelles</translation>
    </message>
    <message>
      <source>On screens</source>
      <translation>Sur écran</translation>
    </message>
    <message>
      <source>On screens in %d stretches, %@ in all.</source>
      <translation>Sur écran en %d sessions, %@ en tout.</translation>
    </message>
    <message>
      <source>On screens in one long stretch, %@ in all.</source>
      <translation>Sur écran d’une seule traite, %@ en tout.</translation>
    </message>
    <message>
      <source>on screens since %@</source>
      <translation>sur écran depuis le %@</translation>
    </message>
    <message>
      <source>On screens, a day</source>
      <translation>Écran par jour</translation>
    </message>
    <message>
      <source>On the Mac</source>
      <translation>Sur l’ordinateur</translation>
    </message>
    <message>
      <source>One mark is a day</source>
      <translation>Un trait, un jour</translation>
    </message>
    <message>
      <source>Open Page</source>
      <translation>Ouvrir la page</translation>
    </message>
    <message>
      <source>Open Settings…</source>
      <translation>Rétablir l’accès…</translation>
    </message>
    <message>
      <source>Open Tracking Settings…</source>
      <translation>Ouvrir les réglages du suivi…</translation>
    </message>
    <message>
      <source>Open Velmora</source>
      <translation>Ouvrir Velmora</translation>
    </message>
    <message>
      <source>Open Velmora when you log in</source>
      <translation>Ouvrir Velmora à la connexion</translation>
    </message>
    <message>
      <source>Open Velmora…</source>
      <translation>Ouvrir Velmora…</translation>
    </message>
    <message>
      <source>Open Website</source>
      <translation>Ouvrir le site</translation>
    </message>
    <message>
      <source>Open your browser to finish.</source>
      <translation>Ouvrez votre navigateur pour terminer.</translation>
    </message>
    <message>
      <source>Opens a menu.</source>
      <translation>Ouvre un menu.</translation>
    </message>
    <message>
      <source>Optional</source>
      <translation>Facultatif</translation>
    </message>
    <message>
      <source>Other Devices</source>
      <translation>Autres appareils</translation>
    </message>
    <message>
      <source>Other Mac</source>
      <translation>Mac</translation>
    </message>
    <message>
      <source>Out moving at %@.</source>
      <translation>En mouvement à %@.</translation>
    </message>
    <message>
      <source>Overview</source>
      <translation>Aperçu</translation>
    </message>
    <message>
      <source>Page titles and addresses</source>
      <translation>Titres et adresses des pages</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Pages</translation>
    </message>
    <message>
      <source>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</source>
      <translation>Les pages d’un site masqué et de ses sous-domaines ne comptent que comme du temps dans le navigateur.</translation>
    </message>
    <message>
      <source>Pattern</source>
      <translation>Rythme</translation>
    </message>
    <message>
      <source>Patterns</source>
      <translation>Tendances</translation>
    </message>
    <message>
      <source>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</source>
      <translation>Les tendances apparaissent après %d jours d’écran et de sommeil. Il suffit de les vivre.</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Suspendre</translation>
    </message>
    <message>
      <source>Pause 1 Hour</source>
      <translation>Pause d’1 heure</translation>
    </message>
    <message>
      <source>Pause for 1 Hour</source>
      <translation>Suspendre pendant 1 heure</translation>
    </message>
    <message>
      <source>Pause Recording</source>
      <translation>Suspendre le suivi</translation>
    </message>
    <message>
      <source>Pause Until Tomorrow</source>
      <translation>Suspendre jusqu’à demain</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>En pause</translation>
    </message>
    <message>
      <source>Paused until %@</source>
      <translation>En pause jusqu’à %@</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>Téléphone</translation>
    </message>
    <message>
      <source>Phone call</source>
      <translation>Appel</translation>
    </message>
    <message>
      <source>Photos</source>
      <translation>Photos</translation>
    </message>
    <message>
      <source>Pick how your day looks</source>
      <translation>Choisissez le style de votre journée</translation>
    </message>
    <message>
      <source>Podcasts</source>
      <translation>Podcasts</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>Précédent</translation>
    </message>
    <message>
      <source>Previous Month</source>
      <translation>Mois précédent</translation>
    </message>
    <message>
      <source>Privacy</source>
      <translation>Vie privée</translation>
    </message>
    <message>
      <source>Privacy Policy</source>
      <translation>Confidentialité</translation>
    </message>
    <message>
      <source>Private browsing</source>
      <translation>Navigation privée</translation>
    </message>
    <message>
      <source>Putting your days together…</source>
      <translation>Vos journées prennent forme…</translation>
    </message>
    <message>
      <source>QQ</source>
      <translation>QQ</translation>
    </message>
    <message>
      <source>Quit Velmora</source>
      <translation>Quitter Velmora</translation>
    </message>
    <message>
      <source>Range</source>
      <translation>Période</translation>
    </message>
    <message>
      <source>Read your browsers' history. Nothing from before Velmora needed it.</source>
      <translation>Historique des navigateurs lu. Il n’y avait rien à compléter avant Velmora.</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>Lecture</translation>
    </message>
    <message>
      <source>Reading…</source>
      <translation>Lecture…</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Suivi en cours</translation>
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
      <translation>Rouvrir</translation>
    </message>
    <message>
      <source>Resting HR</source>
      <translation>FC au repos</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>Reprendre</translation>
    </message>
    <message>
      <source>Resume Recording</source>
      <translation>Reprendre le suivi</translation>
    </message>
    <message>
      <source>Safari</source>
      <translation>Safari</translation>
    </message>
    <message>
      <source>Safari's history needs Full Disk Access.</source>
      <translation>L’historique de Safari n’a pas pu être lu.</translation>
    </message>
    <message>
      <source>Same as macOS</source>
      <translation>Comme le système</translation>
    </message>
    <message>
      <source>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</source>
      <translation>Mêmes journées, mêmes chiffres, six façons de les dessiner. Modifiable à tout moment dans les réglages.</translation>
    </message>
    <message>
      <source>Saved %@ records.</source>
      <translation>Entrées enregistrées : %@</translation>
    </message>
    <message>
      <source>Screens %@</source>
      <translation>Écrans %@</translation>
    </message>
    <message>
      <source>screens take up %d percentage points less of your waking time</source>
      <translation>la part des écrans dans votre temps d’éveil perd %d points</translation>
    </message>
    <message>
      <source>screens take up %d percentage points more of your waking time</source>
      <translation>la part des écrans dans votre temps d’éveil gagne %d points</translation>
    </message>
    <message>
      <source>Sea</source>
      <translation>Mer</translation>
    </message>
    <message>
      <source>Search</source>
      <translation>Rechercher</translation>
    </message>
    <message>
      <source>Search and lookup</source>
      <translation>Recherche</translation>
    </message>
    <message>
      <source>Search cleared</source>
      <translation>Recherche effacée</translation>
    </message>
    <message>
      <source>Search sites and pages</source>
      <translation>Rechercher un site</translation>
    </message>
    <message>
      <source>Select a row to see when it happened, its pages, and what to do with it.</source>
      <translation>Sélectionnez une ligne pour voir ses horaires, ses pages et les actions possibles.</translation>
    </message>
    <message>
      <source>Send Feedback…</source>
      <translation>Donner votre avis…</translation>
    </message>
    <message>
      <source>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</source>
      <translation>Envoie un identifiant d’installation aléatoire, les sections de Velmora que vous ouvrez et l’état de la synchronisation. Jamais de titres de fenêtre, d’adresses web, de noms d’app ni de mesures de sommeil ou de cœur.</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Réglages</translation>
    </message>
    <message>
      <source>Settings…</source>
      <translation>Réglages…</translation>
    </message>
    <message>
      <source>Shopping</source>
      <translation>Achats</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>Afficher</translation>
    </message>
    <message>
      <source>Show %@ again</source>
      <translation>Afficher de nouveau %@</translation>
    </message>
    <message>
      <source>Show All</source>
      <translation>Tout afficher</translation>
    </message>
    <message>
      <source>Show Data Folder</source>
      <translation>Afficher le dossier des données</translation>
    </message>
    <message>
      <source>Show in Finder</source>
      <translation>Afficher dans Fichiers</translation>
    </message>
    <message>
      <source>Show my days in Velmora on iPhone</source>
      <translation>Afficher mes journées dans Velmora sur iPhone</translation>
    </message>
    <message>
      <source>Show these as</source>
      <translation>Afficher sous le nom</translation>
    </message>
    <message>
      <source>Sites you visit most</source>
      <translation>Sites les plus visités</translation>
    </message>
    <message>
      <source>Sleep %@</source>
      <translation>Sommeil %@</translation>
    </message>
    <message>
      <source>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</source>
      <translation>Le sommeil et le cœur arrivent bien. Mettez à jour Velmora sur votre iPhone pour ajouter les pas et le sport.</translation>
    </message>
    <message>
      <source>Sleep and heart data come from Apple Health, sent straight from your iPhone.</source>
      <translation>Les données de sommeil et de cœur viennent d’Apple Santé, directement depuis votre iPhone.</translation>
    </message>
    <message>
      <source>Sleep, heart and movement</source>
      <translation>Sommeil, cœur et activité</translation>
    </message>
    <message>
      <source>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them straight to this Mac over your Wi-Fi.</source>
      <translation>Un an de sommeil, de fréquence cardiaque, de pas et de sport issus d’Apple Santé. Velmora sur votre iPhone les envoie directement à cet ordinateur par votre Wi-Fi.</translation>
    </message>
    <message>
      <source>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</source>
      <translation>Le sommeil, les écrans et le temps entre les deux, notés pour vous. Rien à saisir, rien à étiqueter.</translation>
    </message>
    <message>
      <source>So far, a usual day: %@.</source>
      <translation>Jusqu’ici, une journée type : %@.</translation>
    </message>
    <message>
      <source>Social</source>
      <translation>Réseaux sociaux</translation>
    </message>
    <message>
      <source>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</source>
      <translation>Certains sites et apps ne sont pas encore classés. Faites un clic droit dans la liste pour leur donner un type.</translation>
    </message>
    <message>
      <source>Sort…</source>
      <translation>Classer…</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>Sources</translation>
    </message>
    <message>
      <source>Spotify</source>
      <translation>Spotify</translation>
    </message>
    <message>
      <source>Stars</source>
      <translation>Étoiles</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>Pas</translation>
    </message>
    <message>
      <source>Still on a screen at midnight.</source>
      <translation>Encore sur écran à minuit.</translation>
    </message>
    <message>
      <source>Stop</source>
      <translation>Arrêter</translation>
    </message>
    <message>
      <source>Stop naming %@</source>
      <translation>Arrêter la durée seule pour %@</translation>
    </message>
    <message>
      <source>Stretches</source>
      <translation>Sessions</translation>
    </message>
    <message>
      <source>switches an hour</source>
      <translation>bascules/h</translation>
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
      <translation>Cela n’a pas fonctionné, et rien n’a été modifié.</translation>
    </message>
    <message>
      <source>The app is hidden.</source>
      <translation>L'app est masquée.</translation>
    </message>
    <message>
      <source>The change couldn't be saved</source>
      <translation>Impossible d’enregistrer la modification</translation>
    </message>
    <message>
      <source>The file belongs to another program.</source>
      <translation>Ce fichier appartient à un autre programme.</translation>
    </message>
    <message>
      <source>The login item couldn't be changed</source>
      <translation>Impossible de modifier l’élément de connexion</translation>
    </message>
    <message>
      <source>The look changes the main window, the menu bar and the Dock icon here, and Velmora on your iPhone.</source>
      <translation>Le style s’applique ici à la fenêtre principale, à son icône et à celle de la zone de notification, ainsi qu’à Velmora sur votre iPhone.</translation>
    </message>
    <message>
      <source>The records could not be read.</source>
      <translation>Impossible de lire les données.</translation>
    </message>
    <message>
      <source>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</source>
      <translation>La journée d’hier en une phrase, une fois entre 9 h et midi. Rien d’autre.</translation>
    </message>
    <message>
      <source>The tick is your usual</source>
      <translation>Le repère marque votre habitude</translation>
    </message>
    <message>
      <source>This copy wasn't installed as a package. Update it the way you installed it.</source>
      <translation>Cette copie n’a pas été installée comme paquet. Mettez-la à jour comme vous l’avez installée.</translation>
    </message>
    <message>
      <source>This day</source>
      <translation>Ce jour</translation>
    </message>
    <message>
      <source>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</source>
      <translation>Ce bureau n’indique pas aux autres apps quelle fenêtre est au premier plan. GNOME, KDE Plasma, Sway et les bureaux X11 le font.</translation>
    </message>
    <message>
      <source>This Mac</source>
      <translation>Cet ordinateur</translation>
    </message>
    <message>
      <source>This month</source>
      <translation>Ce mois</translation>
    </message>
    <message>
      <source>This month by type</source>
      <translation>Ce mois par type</translation>
    </message>
    <message>
      <source>This month fills in as your days go by.</source>
      <translation>Le mois se remplit au fil des jours.</translation>
    </message>
    <message>
      <source>This week</source>
      <translation>Cette semaine</translation>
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
      <translation>Le temps à la lumière des cimes. Une crête par jour.</translation>
    </message>
    <message>
      <source>Time by the hourglass. A fall of sand for every day.</source>
      <translation>Le temps du sablier. Un filet de sable par jour.</translation>
    </message>
    <message>
      <source>Time by the phases. A moon for every day.</source>
      <translation>Le temps au fil des phases. Une lune par jour.</translation>
    </message>
    <message>
      <source>Time by the tides. A wave for every day.</source>
      <translation>Le temps au rythme des marées. Une vague par jour.</translation>
    </message>
    <message>
      <source>Time by the turning sky. An arc for every day.</source>
      <translation>Le temps du ciel qui tourne. Un arc par jour.</translation>
    </message>
    <message>
      <source>Time by tree rings. A ring for every day.</source>
      <translation>Le temps des cernes de l’arbre. Un cerne par jour.</translation>
    </message>
    <message>
      <source>Time by type</source>
      <translation>Temps par type</translation>
    </message>
    <message>
      <source>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</source>
      <translation>Le temps passé dans une app masquée compte toujours comme temps d’écran, sous « Masqué », sans nom d’app, fenêtre ni page.</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points less of your waking time</source>
      <translation>la part hors écran de votre temps d’éveil perd %d points</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points more of your waking time</source>
      <translation>la part hors écran de votre temps d’éveil gagne %d points</translation>
    </message>
    <message>
      <source>Time Only</source>
      <translation>Durée seule</translation>
    </message>
    <message>
      <source>Times back</source>
      <translation>Visites</translation>
    </message>
    <message>
      <source>Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on this Mac, so your months and patterns start with months instead of days.</source>
      <translation>Timing a noté les apps utilisées sur votre Mac. Velmora les lit une fois, sur cet ordinateur, pour que vos mois et vos tendances partent de mois entiers plutôt que de quelques jours.</translation>
    </message>
    <message>
      <source>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</source>
      <translation>Pour afficher le nom et l’icône des apps de vos autres appareils, Velmora cherche leur identifiant dans l’annuaire public de l’App Store d’Apple. Rien n’est envoyé à votre sujet.</translation>
    </message>
    <message>
      <source>Today</source>
      <translation>Aujourd’hui</translation>
    </message>
    <message>
      <source>today</source>
      <translation>aujourd’hui</translation>
    </message>
    <message>
      <source>Today: %@</source>
      <translation>Aujourd’hui : %@</translation>
    </message>
    <message>
      <source>Tracking</source>
      <translation>Suivi</translation>
    </message>
    <message>
      <source>Try again later.</source>
      <translation>Réessayez plus tard.</translation>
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
      <translation>D’une traite à l’ordinateur</translation>
    </message>
    <message>
      <source>Unbroken: 45 minutes or more with few app switches</source>
      <translation>D’une traite : 45 minutes ou plus, en changeant peu d’app</translation>
    </message>
    <message>
      <source>Uncategorized</source>
      <translation>Non classé</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Inconnu</translation>
    </message>
    <message>
      <source>Unnamed site</source>
      <translation>Site sans nom</translation>
    </message>
    <message>
      <source>Until %@</source>
      <translation>jusqu’à %@</translation>
    </message>
    <message>
      <source>Until Tomorrow</source>
      <translation>Jusqu’à demain</translation>
    </message>
    <message>
      <source>Up at %@.</source>
      <translation>Debout à %@.</translation>
    </message>
    <message>
      <source>Update to %@ and Reopen</source>
      <translation>Passer à la version %@ et rouvrir</translation>
    </message>
    <message>
      <source>Updates arrive through PackageKit, free software under the GNU GPL.</source>
      <translation>Les mises à jour passent par PackageKit, logiciel libre sous GNU GPL.</translation>
    </message>
    <message>
      <source>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</source>
      <translation>Les mises à jour passent par PackageKit, absent de ce système. Utilisez plutôt votre gestionnaire de paquets.</translation>
    </message>
    <message>
      <source>Usually asleep by %@.</source>
      <translation>Vous vous endormez en général vers %@.</translation>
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
      <translation>Velmora %@ est disponible</translation>
    </message>
    <message>
      <source>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</source>
      <translation>Velmora interroge les navigateurs via le service d’accessibilité du bureau, qui n’est pas lancé. Installez at-spi2-core et reconnectez-vous.</translation>
    </message>
    <message>
      <source>Velmora can't be updated</source>
      <translation>Impossible de mettre à jour Velmora</translation>
    </message>
    <message>
      <source>Velmora can't open its records</source>
      <translation>Velmora ne peut pas ouvrir ses données</translation>
    </message>
    <message>
      <source>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</source>
      <translation>Velmora n’a pas pu écrire son entrée dans le dossier de démarrage automatique, rien n’a donc changé. Vérifiez que vous pouvez écrire dans ce dossier, puis réessayez.</translation>
    </message>
    <message>
      <source>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</source>
      <translation>Velmora n’a pas pu écrire dans ses données, rien n’a donc changé. Vérifiez l’espace disque, puis réessayez.</translation>
    </message>
    <message>
      <source>Velmora found no earlier records on this Mac, so it starts from today. Come back this evening: your day will already have a shape.</source>
      <translation>Velmora n’a trouvé aucun historique sur cet ordinateur et commence donc aujourd’hui. Revenez ce soir : votre journée aura déjà pris forme.</translation>
    </message>
    <message numerus="yes">
      <source>Velmora found your last %d days</source>
      <translation>
        <numerusform>Velmora a retrouvé %d jour</numerusform>
        <numerusform>Velmora a retrouvé vos %d derniers jours</numerusform>
      </translation>
    </message>
    <message>
      <source>Velmora is up to date</source>
      <translation>Velmora est à jour</translation>
    </message>
    <message>
      <source>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</source>
      <translation>Velmora a besoin d’une petite extension GNOME, mais toutes les extensions sont désactivées. Activez-les dans l’app Extensions, puis réessayez.</translation>
    </message>
    <message>
      <source>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</source>
      <translation>Velmora lit l’adresse de l’onglet actif pour montrer sur quels sites et pages passe votre temps. Les fenêtres de navigation privée sont ignorées. Firefox ne peut pas être lu.</translation>
    </message>
    <message>
      <source>Velmora Settings</source>
      <translation>Réglages de Velmora</translation>
    </message>
    <message>
      <source>Velmora switches language when it opens again.</source>
      <translation>Velmora changera de langue à sa réouverture.</translation>
    </message>
    <message>
      <source>Version %@ (%@)</source>
      <translation>Version %@ (%@)</translation>
    </message>
    <message>
      <source>Video and music</source>
      <translation>Vidéo et musique</translation>
    </message>
    <message>
      <source>vs. the month before</source>
      <translation>vs le mois précédent</translation>
    </message>
    <message>
      <source>vs. the week before</source>
      <translation>vs la semaine précédente</translation>
    </message>
    <message>
      <source>vs. your last 7 days</source>
      <translation>vs vos 7 derniers jours</translation>
    </message>
    <message>
      <source>Watch</source>
      <translation>Watch</translation>
    </message>
    <message>
      <source>Website</source>
      <translation>Site web</translation>
    </message>
    <message>
      <source>Websites</source>
      <translation>Sites web</translation>
    </message>
    <message>
      <source>Websites and pages</source>
      <translation>Sites web et pages</translation>
    </message>
    <message>
      <source>WeChat</source>
      <translation>WeChat</translation>
    </message>
    <message>
      <source>Week</source>
      <translation>Semaine</translation>
    </message>
    <message>
      <source>Weibo</source>
      <translation>Weibo</translation>
    </message>
    <message>
      <source>Welcome to Velmora</source>
      <translation>Bienvenue dans Velmora</translation>
    </message>
    <message>
      <source>What %d days of your days say</source>
      <translation>Ce que révèlent %d jours</translation>
    </message>
    <message>
      <source>What %d months of your days say</source>
      <translation>Ce que révèlent %d mois</translation>
    </message>
    <message>
      <source>What %d weeks of your days say</source>
      <translation>Ce que révèlent %d semaines</translation>
    </message>
    <message>
      <source>What 1 day of your days says</source>
      <translation>Ce que révèle 1 jour</translation>
    </message>
    <message>
      <source>WhatsApp</source>
      <translation>WhatsApp</translation>
    </message>
    <message>
      <source>Where the Time Went</source>
      <translation>Où est passé le temps</translation>
    </message>
    <message>
      <source>Where your 24 hours go</source>
      <translation>Où passent vos 24 heures</translation>
    </message>
    <message>
      <source>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac.</source>
      <translation>L’app et le site au premier plan, et votre présence au clavier. Les titres de fenêtre restent sur cet ordinateur.</translation>
    </message>
    <message>
      <source>Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. Private windows are left out.</source>
      <translation>Le site et la page de chaque minute passée dans le navigateur. L’autoriser active le service d’accessibilité du bureau ; rouvrez ensuite le navigateur. Les fenêtres privées sont ignorées.</translation>
    </message>
    <message>
      <source>While paused nothing is recorded. The time shows as no record, not as time away.</source>
      <translation>Rien n’est enregistré pendant la pause. Ce temps apparaît sans données, et non comme une absence.</translation>
    </message>
    <message>
      <source>Window titles</source>
      <translation>Titres de fenêtre</translation>
    </message>
    <message>
      <source>Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</source>
      <translation>Les titres de fenêtre et les adresses web restent sur cet ordinateur. Les données de sommeil et de cœur viennent de Velmora sur votre iPhone, qui reçoit en retour votre résumé du jour, directement par votre Wi-Fi. Nous n’en voyons rien.</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>Fenêtres</translation>
    </message>
    <message>
      <source>with a screen right before sleep</source>
      <translation>avec écran juste avant de dormir</translation>
    </message>
    <message>
      <source>with a workout</source>
      <translation>avec du sport</translation>
    </message>
    <message>
      <source>with fewer</source>
      <translation>avec moins</translation>
    </message>
    <message>
      <source>with less</source>
      <translation>avec moins</translation>
    </message>
    <message>
      <source>with lower HRV</source>
      <translation>avec une VFC plus basse</translation>
    </message>
    <message>
      <source>with more phone time</source>
      <translation>avec plus de téléphone</translation>
    </message>
    <message>
      <source>with more steps</source>
      <translation>avec plus de pas</translation>
    </message>
    <message>
      <source>With these off, Velmora keeps only which app or site, and for how long.</source>
      <translation>Sans ces options, Velmora ne garde que l’app ou le site, et la durée.</translation>
    </message>
    <message>
      <source>without</source>
      <translation>sans</translation>
    </message>
    <message>
      <source>Work and browsing</source>
      <translation>Travail et web</translation>
    </message>
    <message>
      <source>Work tools</source>
      <translation>Outils de travail</translation>
    </message>
    <message>
      <source>X</source>
      <translation>X</translation>
    </message>
    <message>
      <source>Yesterday</source>
      <translation>Hier</translation>
    </message>
    <message>
      <source>Yesterday in one line, each morning</source>
      <translation>Chaque matin, hier en une ligne</translation>
    </message>
    <message>
      <source>You can turn these on later in Settings › Sources.</source>
      <translation>Vous pourrez les activer plus tard dans Réglages › Sources.</translation>
    </message>
    <message>
      <source>you fall asleep %@ earlier</source>
      <translation>vous vous endormez %@ plus tôt</translation>
    </message>
    <message>
      <source>you fall asleep %@ later</source>
      <translation>vous vous endormez %@ plus tard</translation>
    </message>
    <message>
      <source>you sleep %@ less</source>
      <translation>vous dormez %@ de moins</translation>
    </message>
    <message>
      <source>you sleep %@ more</source>
      <translation>vous dormez %@ de plus</translation>
    </message>
    <message>
      <source>You slept %@ less than usual.</source>
      <translation>Vous avez dormi %@ de moins que d’habitude.</translation>
    </message>
    <message>
      <source>You slept %@ more than usual.</source>
      <translation>Vous avez dormi %@ de plus que d’habitude.</translation>
    </message>
    <message>
      <source>you spend %@ less on your iPhone</source>
      <translation>vous passez %@ de moins sur votre iPhone</translation>
    </message>
    <message>
      <source>you spend %@ more on your iPhone</source>
      <translation>vous passez %@ de plus sur votre iPhone</translation>
    </message>
    <message>
      <source>You were on screens %@ less than usual.</source>
      <translation>Vous avez passé %@ de moins que d’habitude sur écran.</translation>
    </message>
    <message>
      <source>You were on screens %@ more than usual.</source>
      <translation>Vous avez passé %@ de plus que d’habitude sur écran.</translation>
    </message>
    <message>
      <source>You're set. Your days since %@ are ready.</source>
      <translation>Tout est prêt. Début de vos journées : %@.</translation>
    </message>
    <message>
      <source>Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks show which sites the time went to.</source>
      <translation>Vos navigateurs ont leur propre historique. Velmora le lit une fois, sur cet ordinateur, pour que les semaines passées montrent aussi leurs sites.</translation>
    </message>
    <message>
      <source>Your browsing before today</source>
      <translation>Votre navigation passée</translation>
    </message>
    <message>
      <source>Your Data</source>
      <translation>Vos données</translation>
    </message>
    <message>
      <source>Your day starts here. Velmora fills this in as it goes, nothing to log.</source>
      <translation>Votre journée commence ici. Velmora la complète au fur et à mesure, sans rien à saisir.</translation>
    </message>
    <message>
      <source>Your earlier records are brought in.</source>
      <translation>Vos données antérieures ont été importées.</translation>
    </message>
    <message>
      <source>Your first day starts now</source>
      <translation>Votre première journée commence</translation>
    </message>
    <message>
      <source>Your history in Timing</source>
      <translation>Votre historique Timing</translation>
    </message>
    <message>
      <source>Your iPhone and the last four weeks</source>
      <translation>Votre iPhone et les quatre dernières semaines</translation>
    </message>
    <message>
      <source>Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources.</source>
      <translation>Le temps passé dans les apps de votre iPhone apparaît ici si vous copiez l’historique d’utilisation d’un Mac sur cet ordinateur. Choisissez les appareils dans Réglages › Sources.</translation>
    </message>
    <message>
      <source>Your last %d days</source>
      <translation>Vos %d derniers jours</translation>
    </message>
    <message>
      <source>Your records and settings stay as they are.</source>
      <translation>Vos données et vos réglages restent inchangés.</translation>
    </message>
    <message>
      <source>Your software sources offer no newer version.</source>
      <translation>Vos sources de logiciels ne proposent pas de version plus récente.</translation>
    </message>
    <message>
      <source>Your types and their hours</source>
      <translation>Vos types et leurs horaires</translation>
    </message>
    <message>
      <source>Your usual</source>
      <translation>D’habitude</translation>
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
      <translation>© L’équipe Velmora</translation>
    </message>
    <message>
      <source>打不开数据库</source>
      <translation>Impossible d’ouvrir la base de données.</translation>
    </message>
  </context>
</TS>
