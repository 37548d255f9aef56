<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
  <context>
    <name>Velmora</name>
    <message>
      <source>%1$@ to %2$@</source>
      <translation>De %1$@ a %2$@</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ less than usual.</source>
      <translation>%1$@ ocupó %2$@ menos de lo habitual.</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ more than usual.</source>
      <translation>%1$@ ocupó %2$@ más de lo habitual.</translation>
    </message>
    <message>
      <source>%1$d more under a minute, %2$@ in all</source>
      <translation>%1$d más de menos de un minuto, %2$@ en total</translation>
    </message>
    <message>
      <source>%@ %@</source>
      <translation>%@ %@</translation>
    </message>
    <message>
      <source>%@ a day</source>
      <translation>%@ al día</translation>
    </message>
    <message>
      <source>%@ asleep</source>
      <translation>%@ de sueño</translation>
    </message>
    <message>
      <source>%@ in hidden apps</source>
      <translation>%@ en apps ocultas</translation>
    </message>
    <message>
      <source>%@ is hidden.</source>
      <translation>%@ está oculto.</translation>
    </message>
    <message>
      <source>%@ is shown again.</source>
      <translation>%@ se vuelve a mostrar.</translation>
    </message>
    <message>
      <source>%@ less</source>
      <translation>%@ menos</translation>
    </message>
    <message>
      <source>%@ less than usual</source>
      <translation>%@ menos de lo habitual</translation>
    </message>
    <message>
      <source>%@ more</source>
      <translation>%@ más</translation>
    </message>
    <message>
      <source>%@ more than usual</source>
      <translation>%@ más de lo habitual</translation>
    </message>
    <message>
      <source>%@ moving</source>
      <translation>%@ en movimiento</translation>
    </message>
    <message>
      <source>%@ of %@ at the Mac</source>
      <translation>%@ de %@ en el equipo</translation>
    </message>
    <message>
      <source>%@ of waking hours</source>
      <translation>%@ del tiempo de vigilia</translation>
    </message>
    <message>
      <source>%@ off screen</source>
      <translation>%@ sin pantallas</translation>
    </message>
    <message>
      <source>%@ on screens</source>
      <translation>%@ en pantallas</translation>
    </message>
    <message>
      <source>%@ steps</source>
      <translation>%@ pasos</translation>
    </message>
    <message>
      <source>%@, %@.</source>
      <translation>%@, %@.</translation>
    </message>
    <message>
      <source>%@: %@ less a day than %@</source>
      <translation>%@: %@ menos al día que en %@</translation>
    </message>
    <message>
      <source>%@: %@ more a day than %@</source>
      <translation>%@: %@ más al día que en %@</translation>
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
        <numerusform>%d app en tus otros dispositivos</numerusform>
        <numerusform>%d apps en tus otros dispositivos</numerusform>
      </translation>
    </message>
    <message>
      <source>%d days %@</source>
      <translation>%d días %@</translation>
    </message>
    <message>
      <source>%d days with no screen records on this Mac are left out.</source>
      <translation>No se cuentan %d días sin registros de pantalla en este equipo.</translation>
    </message>
    <message>
      <source>%d min</source>
      <translation>%d min</translation>
    </message>
    <message numerus="yes">
      <source>%d moments, point at the strip to see each one</source>
      <translation>
        <numerusform>%d momento; señala la franja para verlo</numerusform>
        <numerusform>%d momentos; señala la franja para verlos</numerusform>
      </translation>
    </message>
    <message>
      <source>%d more</source>
      <translation>%d más</translation>
    </message>
    <message>
      <source>%d nights %@</source>
      <translation>%d noches %@</translation>
    </message>
    <message numerus="yes">
      <source>%d results</source>
      <translation>
        <numerusform>%d resultado</numerusform>
        <numerusform>%d resultados</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d sites</source>
      <translation>
        <numerusform>%d sitio</numerusform>
        <numerusform>%d sitios</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d sites, %d hours of past browser time, put back where they belong.</source>
      <translation>
        <numerusform>%d sitio y %d h de navegación pasada, puestos en su lugar.</numerusform>
        <numerusform>%d sitios y %d h de navegación pasada, puestos en su lugar.</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d stretches</source>
      <translation>
        <numerusform>%d sesión</numerusform>
        <numerusform>%d sesiones</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d switches</source>
      <translation>
        <numerusform>%d cambio</numerusform>
        <numerusform>%d cambios</numerusform>
      </translation>
    </message>
    <message>
      <source>%d%% of this time</source>
      <translation>%d %% de este tiempo</translation>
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
      <translation>1 día %@</translation>
    </message>
    <message>
      <source>1 day with no screen records on this Mac is left out.</source>
      <translation>No se cuenta 1 día sin registros de pantalla en este equipo.</translation>
    </message>
    <message>
      <source>1 night %@</source>
      <translation>1 noche %@</translation>
    </message>
    <message>
      <source>&lt;1 min</source>
      <translation>&lt;1 min</translation>
    </message>
    <message>
      <source>A day much like your usual one.</source>
      <translation>Un día muy parecido a los de siempre.</translation>
    </message>
    <message>
      <source>A fall of sand is a day, its pile the total</source>
      <translation>Cada hilo de arena es un día; su montón, el total</translation>
    </message>
    <message>
      <source>A moon is a day, fuller with more screen time</source>
      <translation>Cada luna es un día, más llena con más pantalla</translation>
    </message>
    <message>
      <source>A quiet day on this Mac.</source>
      <translation>Un día tranquilo en este equipo.</translation>
    </message>
    <message>
      <source>A ridge is a day</source>
      <translation>Cada cresta es un día</translation>
    </message>
    <message>
      <source>A ring is a day</source>
      <translation>Cada anillo es un día</translation>
    </message>
    <message>
      <source>A usual day: %@.</source>
      <translation>Un día típico: %@.</translation>
    </message>
    <message>
      <source>A wave is a day</source>
      <translation>Cada ola es un día</translation>
    </message>
    <message>
      <source>About %1$@ a day, mostly %2$@–%3$@</source>
      <translation>Cerca de %1$@ al día, sobre todo de %2$@ a %3$@</translation>
    </message>
    <message>
      <source>About %@ a day, spread through the day</source>
      <translation>Cerca de %@ al día, a lo largo del día</translation>
    </message>
    <message>
      <source>about the same</source>
      <translation>más o menos igual</translation>
    </message>
    <message>
      <source>About Velmora</source>
      <translation>Acerca de Velmora</translation>
    </message>
    <message>
      <source>active</source>
      <translation>de actividad</translation>
    </message>
    <message>
      <source>Adult sites</source>
      <translation>Sitios para adultos</translation>
    </message>
    <message>
      <source>after 7 hours or more</source>
      <translation>tras 7 horas o más</translation>
    </message>
    <message>
      <source>After nights under 6½ hours of sleep</source>
      <translation>Tras dormir menos de 6 horas y media</translation>
    </message>
    <message>
      <source>after short nights</source>
      <translation>tras dormir poco</translation>
    </message>
    <message>
      <source>After three days of screens, Velmora starts comparing each day with your usual one.</source>
      <translation>Tras tres días de pantallas, Velmora empieza a comparar cada día con tu día típico.</translation>
    </message>
    <message>
      <source>AI</source>
      <translation>IA</translation>
    </message>
    <message>
      <source>AI and learning</source>
      <translation>IA y aprendizaje</translation>
    </message>
    <message>
      <source>Alipay</source>
      <translation>Alipay</translation>
    </message>
    <message>
      <source>Allow %@…</source>
      <translation>Permitir %@…</translation>
    </message>
    <message>
      <source>Allow Full Disk Access in Settings › Sources so Velmora can read your last four weeks, and patterns appear right away.</source>
      <translation>Deja que Velmora lea el historial de uso de tu Mac en Ajustes › Fuentes y los patrones aparecerán enseguida.</translation>
    </message>
    <message>
      <source>Allow Full Disk Access to see your other devices.</source>
      <translation>Deja que Velmora lea el historial de uso de tu Mac para ver tus otros dispositivos.</translation>
    </message>
    <message>
      <source>Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out.</source>
      <translation>Permite que Velmora lea la dirección de la pestaña activa y vuelve a abrir el navegador. Las ventanas privadas se omiten.</translation>
    </message>
    <message>
      <source>Allow…</source>
      <translation>Permitir…</translation>
    </message>
    <message>
      <source>Almost there. Log out and back in, and recording starts.</source>
      <translation>Ya casi está. Cierra la sesión y vuelve a entrar para empezar a registrar.</translation>
    </message>
    <message>
      <source>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</source>
      <translation>Ya casi está. Cierra y vuelve a abrir %@, y Velmora sabrá qué sitio está activo.</translation>
    </message>
    <message>
      <source>An arc is a day</source>
      <translation>Cada arco es un día</translation>
    </message>
    <message>
      <source>Anonymous usage statistics</source>
      <translation>Estadísticas de uso anónimas</translation>
    </message>
    <message>
      <source>Another Mac is off at first: if you control it from this one, its time would count twice.</source>
      <translation>Un Mac empieza desactivado: si lo controlas desde este equipo, su tiempo contaría dos veces.</translation>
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
      <translation>Cambios de app por hora</translation>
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
      <translation>Apps y ventanas</translation>
    </message>
    <message>
      <source>Apps show up here as you use this Mac.</source>
      <translation>Las apps aparecen aquí a medida que usas este equipo.</translation>
    </message>
    <message>
      <source>Apps you use most</source>
      <translation>Apps que más usas</translation>
    </message>
    <message>
      <source>Apps, websites, pages and the sleep and heart data on this Mac go away and can't be brought back. Your settings stay. Data in Apple Health on your iPhone is not touched.</source>
      <translation>Las apps, los sitios, las páginas y los datos de sueño y corazón de este equipo se eliminan y no se pueden recuperar. Tus ajustes se conservan, salvo los tipos que asignaste. Los datos de Salud de Apple en tu iPhone no se tocan.</translation>
    </message>
    <message>
      <source>Asleep</source>
      <translation>Sueño</translation>
    </message>
    <message>
      <source>Asleep %@ earlier than in %@</source>
      <translation>Te duermes %@ antes que en %@</translation>
    </message>
    <message>
      <source>Asleep %@ later than in %@</source>
      <translation>Te duermes %@ más tarde que en %@</translation>
    </message>
    <message>
      <source>Asleep, a night</source>
      <translation>Sueño por noche</translation>
    </message>
    <message>
      <source>at or above it</source>
      <translation>igual o por encima</translation>
    </message>
    <message>
      <source>Away from screens</source>
      <translation>Sin pantallas</translation>
    </message>
    <message>
      <source>Away from screens %@ to %@.</source>
      <translation>Sin pantallas de %@ a %@.</translation>
    </message>
    <message>
      <source>Back %1$d times, %2$@ to %3$@</source>
      <translation>%1$d veces, de %2$@ a %3$@</translation>
    </message>
    <message>
      <source>Bilibili</source>
      <translation>Bilibili</translation>
    </message>
    <message>
      <source>Books</source>
      <translation>Libros</translation>
    </message>
    <message>
      <source>Bring It In</source>
      <translation>Importar</translation>
    </message>
    <message>
      <source>Brought in. Your days go back to %@.</source>
      <translation>Importado. Tus días se remontan al %@.</translation>
    </message>
    <message>
      <source>Browsers</source>
      <translation>Navegadores</translation>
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
      <translation>Cámara</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>Change how your day looks</source>
      <translation>Cambia el estilo de tu día</translation>
    </message>
    <message>
      <source>Chat and life</source>
      <translation>Chat y día a día</translation>
    </message>
    <message>
      <source>ChatGPT</source>
      <translation>ChatGPT</translation>
    </message>
    <message>
      <source>Check for Updates…</source>
      <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
      <source>Checking for updates…</source>
      <translation>Buscando actualizaciones…</translation>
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
      <translation>Haz clic en una para ver sus ventanas y páginas</translation>
    </message>
    <message>
      <source>clicks</source>
      <translation>clics</translation>
    </message>
    <message>
      <source>Compared with your last 14 days</source>
      <translation>Frente a tus últimos 14 días</translation>
    </message>
    <message>
      <source>Contact Us</source>
      <translation>Contacto</translation>
    </message>
    <message>
      <source>Continue</source>
      <translation>Continuar</translation>
    </message>
    <message>
      <source>Copied</source>
      <translation>Copiado</translation>
    </message>
    <message>
      <source>Copy Address</source>
      <translation>Copiar la dirección</translation>
    </message>
    <message>
      <source>Copy the diagnostic ID</source>
      <translation>Copiar el ID de diagnóstico</translation>
    </message>
    <message>
      <source>Couldn't save: %@</source>
      <translation>No se pudo guardar: %@</translation>
    </message>
    <message>
      <source>Counted by site in Websites</source>
      <translation>Ver por sitio</translation>
    </message>
    <message>
      <source>Data folder</source>
      <translation>Carpeta de datos</translation>
    </message>
    <message>
      <source>Dating sites</source>
      <translation>Sitios de citas</translation>
    </message>
    <message>
      <source>Day</source>
      <translation>Día</translation>
    </message>
    <message>
      <source>Day %1$d of %2$@</source>
      <translation>Día %1$d de %2$@</translation>
    </message>
    <message>
      <source>Days</source>
      <translation>Días</translation>
    </message>
    <message>
      <source>Days recorded</source>
      <translation>Días registrados</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Eliminar</translation>
    </message>
    <message>
      <source>Delete All Data</source>
      <translation>Eliminar todos los datos</translation>
    </message>
    <message>
      <source>Delete All Data…</source>
      <translation>Eliminar todos los datos…</translation>
    </message>
    <message>
      <source>Delete everything Velmora has recorded?</source>
      <translation>¿Eliminar todo lo que Velmora ha registrado?</translation>
    </message>
    <message>
      <source>Desert</source>
      <translation>Desierto</translation>
    </message>
    <message>
      <source>Details to Keep</source>
      <translation>Detalles que guardar</translation>
    </message>
    <message>
      <source>Devices</source>
      <translation>Dispositivos</translation>
    </message>
    <message>
      <source>Diagnostic ID</source>
      <translation>ID de diagnóstico</translation>
    </message>
    <message>
      <source>DiDi</source>
      <translation>DiDi</translation>
    </message>
    <message>
      <source>done by then</source>
      <translation>sin pantalla a esa hora</translation>
    </message>
    <message>
      <source>Douyin</source>
      <translation>Douyin</translation>
    </message>
    <message>
      <source>Drag across to look at part of it</source>
      <translation>Arrastra para ver solo una parte</translation>
    </message>
    <message>
      <source>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this Mac.</source>
      <translation>La forma de cada día, sus totales y una frase van directamente a Velmora en tu iPhone por tu wifi. Los nombres de apps y sitios solo se envían si lo activas. Los títulos de ventana y las direcciones web nunca salen de este equipo.</translation>
    </message>
    <message>
      <source>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</source>
      <translation>Cada uno compara dos tipos de tus propios días. No son consejos, solo lo que dicen tus días.</translation>
    </message>
    <message>
      <source>Each time you sit down at this Mac for five minutes or more shows up here.</source>
      <translation>Cada vez que te sientas ante este equipo cinco minutos o más, aparece aquí.</translation>
    </message>
    <message>
      <source>Edge</source>
      <translation>Edge</translation>
    </message>
    <message>
      <source>Everyday services</source>
      <translation>Día a día</translation>
    </message>
    <message>
      <source>Everything stays on this Mac.</source>
      <translation>Todo se queda en este equipo.</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Exportar</translation>
    </message>
    <message>
      <source>Export as CSV…</source>
      <translation>Exportar como CSV…</translation>
    </message>
    <message>
      <source>Finish Setting Up…</source>
      <translation>Terminar la configuración…</translation>
    </message>
    <message>
      <source>First seen</source>
      <translation>Primera vez</translation>
    </message>
    <message>
      <source>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</source>
      <translation>De estos sitios, Velmora guarda cuánto tiempo estuviste, con el nombre que elijas, y omite la dirección y los títulos de página. Activar una clase también cambia lo ya registrado. Dejar de hacerlo solo afecta a las próximas visitas.</translation>
    </message>
    <message>
      <source>Forest</source>
      <translation>Bosque</translation>
    </message>
    <message>
      <source>from first to last</source>
      <translation>de principio a fin</translation>
    </message>
    <message>
      <source>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</source>
      <translation>Desde ahora este sitio se registra con el nombre que elijas, sin su dirección ni sus títulos de página. Lo ya registrado también cambia y no se puede deshacer.</translation>
    </message>
    <message>
      <source>Gambling and betting sites</source>
      <translation>Sitios de juego y apuestas</translation>
    </message>
    <message>
      <source>Games and fun</source>
      <translation>Juegos y ocio</translation>
    </message>
    <message>
      <source>General</source>
      <translation>General</translation>
    </message>
    <message>
      <source>Get the iPhone App</source>
      <translation>Obtener la app</translation>
    </message>
    <message>
      <source>Give your account permission to read %@ and everything in it.</source>
      <translation>Da a tu cuenta permiso para leer %@ y todo su contenido.</translation>
    </message>
    <message>
      <source>Gmail</source>
      <translation>Gmail</translation>
    </message>
    <message>
      <source>Health</source>
      <translation>Salud</translation>
    </message>
    <message>
      <source>Hidden</source>
      <translation>Oculto</translation>
    </message>
    <message>
      <source>Hidden Apps</source>
      <translation>Apps ocultas</translation>
    </message>
    <message>
      <source>Hidden Websites</source>
      <translation>Sitios ocultos</translation>
    </message>
    <message>
      <source>Hide</source>
      <translation>Ocultar</translation>
    </message>
    <message>
      <source>Hide a website</source>
      <translation>Ocultar un sitio</translation>
    </message>
    <message>
      <source>Hide an App…</source>
      <translation>Ocultar una app…</translation>
    </message>
    <message>
      <source>Hide This App</source>
      <translation>Ocultar esta app</translation>
    </message>
    <message>
      <source>Hide This Site</source>
      <translation>Ocultar este sitio</translation>
    </message>
    <message>
      <source>How last week's time by type compared with the week before.</source>
      <translation>El tiempo por tipo de la semana pasada, comparado con la anterior.</translation>
    </message>
    <message>
      <source>HRV</source>
      <translation>VFC</translation>
    </message>
    <message>
      <source>In these %1$d days, you were on screens most around %2$@.</source>
      <translation>En estos %1$d días, usaste más las pantallas hacia las %2$@.</translation>
    </message>
    <message>
      <source>Include top apps and websites</source>
      <translation>Incluir las apps y los sitios principales</translation>
    </message>
    <message>
      <source>Instagram</source>
      <translation>Instagram</translation>
    </message>
    <message>
      <source>Install and Reopen</source>
      <translation>Instalar y reabrir</translation>
    </message>
    <message>
      <source>Installing Velmora %@…</source>
      <translation>Instalando Velmora %@…</translation>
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
      <translation>Hace falta el permiso de un administrador.</translation>
    </message>
    <message>
      <source>Keep only the time on %@?</source>
      <translation>¿Guardar solo el tiempo en %@?</translation>
    </message>
    <message>
      <source>Keep Time Only</source>
      <translation>Guardar solo el tiempo</translation>
    </message>
    <message>
      <source>Keep Time Only…</source>
      <translation>Guardar solo el tiempo…</translation>
    </message>
    <message>
      <source>Keep Velmora up to date</source>
      <translation>Mantener Velmora al día</translation>
    </message>
    <message>
      <source>Kept on this Mac only</source>
      <translation>Solo se guarda en este equipo</translation>
    </message>
    <message>
      <source>keystrokes</source>
      <translation>pulsaciones</translation>
    </message>
    <message>
      <source>Kindle</source>
      <translation>Kindle</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Idioma</translation>
    </message>
    <message>
      <source>Lark</source>
      <translation>Lark</translation>
    </message>
    <message>
      <source>Last screen at %@.</source>
      <translation>Última pantalla a las %@.</translation>
    </message>
    <message>
      <source>Last seen</source>
      <translation>Última vez</translation>
    </message>
    <message>
      <source>Last seen %@</source>
      <translation>Última actividad: %@</translation>
    </message>
    <message>
      <source>Last week</source>
      <translation>La semana pasada</translation>
    </message>
    <message>
      <source>Last week in a few lines, each Monday</source>
      <translation>Cada lunes, la semana pasada en breve</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ less than the week before.</source>
      <translation>La semana pasada: %1$@ en pantallas, %2$@ menos que la anterior.</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ more than the week before.</source>
      <translation>La semana pasada: %1$@ en pantallas, %2$@ más que la anterior.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens, about the same as the week before.</source>
      <translation>La semana pasada: %@ en pantallas, casi igual que la anterior.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens.</source>
      <translation>La semana pasada: %@ en pantallas.</translation>
    </message>
    <message>
      <source>Later</source>
      <translation>Más tarde</translation>
    </message>
    <message>
      <source>Learning</source>
      <translation>Aprendizaje</translation>
    </message>
    <message>
      <source>Look</source>
      <translation>Estilo</translation>
    </message>
    <message>
      <source>Mac</source>
      <translation>Equipo</translation>
    </message>
    <message>
      <source>macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full Disk Access to read them.</source>
      <translation>El historial de uso traído de tu Mac indica qué apps se abrieron allí y en tu iPhone. Velmora necesita permiso para leer su carpeta.</translation>
    </message>
    <message>
      <source>Mail</source>
      <translation>Mail</translation>
    </message>
    <message>
      <source>Mail and chat</source>
      <translation>Correo y chat</translation>
    </message>
    <message>
      <source>Maps</source>
      <translation>Mapas</translation>
    </message>
    <message>
      <source>Meituan</source>
      <translation>Meituan</translation>
    </message>
    <message>
      <source>Menu</source>
      <translation>Menú</translation>
    </message>
    <message>
      <source>Messages</source>
      <translation>Mensajes</translation>
    </message>
    <message>
      <source>midnight</source>
      <translation>0:00</translation>
    </message>
    <message>
      <source>Money</source>
      <translation>Finanzas</translation>
    </message>
    <message>
      <source>Month</source>
      <translation>Mes</translation>
    </message>
    <message>
      <source>Moon</source>
      <translation>Luna</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.</source>
      <translation>La mayor parte fue para %1$@ (%2$d %%) y, después, %3$@, con cerca de %4$@ al día.</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%).</source>
      <translation>La mayor parte fue para %1$@ (%2$d %%).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</source>
      <translation>La mayor parte del tiempo de pantalla fue para %1$@ (%2$@) y, después, %3$@ (%4$@).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@).</source>
      <translation>La mayor parte del tiempo de pantalla fue para %1$@ (%2$@).</translation>
    </message>
    <message>
      <source>Most of your long making stretches happen between %@ and %@.</source>
      <translation>Casi todas tus sesiones largas de creación son entre las %@ y las %@.</translation>
    </message>
    <message>
      <source>Mountain</source>
      <translation>Montaña</translation>
    </message>
    <message>
      <source>Moved most: %@.</source>
      <translation>Lo que más cambió: %@.</translation>
    </message>
    <message>
      <source>Moving</source>
      <translation>Movimiento</translation>
    </message>
    <message>
      <source>Music</source>
      <translation>Música</translation>
    </message>
    <message>
      <source>My sites</source>
      <translation>Mis sitios</translation>
    </message>
    <message>
      <source>Name to show, like Break</source>
      <translation>Nombre visible, como Descanso</translation>
    </message>
    <message>
      <source>Netflix</source>
      <translation>Netflix</translation>
    </message>
    <message>
      <source>never</source>
      <translation>nunca</translation>
    </message>
    <message>
      <source>New versions download in the background and install while you are away from your Mac.</source>
      <translation>Las versiones nuevas se descargan en segundo plano y se instalan cuando no estás en el equipo. Si hace falta una contraseña, esperan en el menú de Velmora.</translation>
    </message>
    <message>
      <source>News</source>
      <translation>News</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Siguiente</translation>
    </message>
    <message>
      <source>Next Month</source>
      <translation>Mes siguiente</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ less.</source>
      <translation>Las noches con una pantalla encendida en la última media hora, duermes %@ menos.</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ more.</source>
      <translation>Las noches con una pantalla encendida en la última media hora, duermes %@ más.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ less.</source>
      <translation>Las noches con pantalla después de las %@, duermes %@ menos.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ more.</source>
      <translation>Las noches con pantalla después de las %@, duermes %@ más.</translation>
    </message>
    <message>
      <source>No other apps are open</source>
      <translation>No hay otras apps abiertas</translation>
    </message>
    <message>
      <source>No other devices</source>
      <translation>No hay otros dispositivos</translation>
    </message>
    <message>
      <source>No other devices yet. Devices signed in to the same Apple Account show up here.</source>
      <translation>Aún no hay otros dispositivos. Aparecen aquí si copias el historial de uso de un Mac a este equipo.</translation>
    </message>
    <message>
      <source>No patterns yet</source>
      <translation>Aún no hay patrones</translation>
    </message>
    <message>
      <source>No results</source>
      <translation>No hay resultados</translation>
    </message>
    <message>
      <source>No stretches this day</source>
      <translation>No hay sesiones este día</translation>
    </message>
    <message>
      <source>No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.</source>
      <translation>No se encontró un navegador compatible. Funcionan Chrome, Chromium, Edge, Brave y Vivaldi.</translation>
    </message>
    <message>
      <source>No websites yet</source>
      <translation>Aún no hay sitios web</translation>
    </message>
    <message>
      <source>None yet. Right-click a site in Websites and choose Keep Time Only.</source>
      <translation>Aún no hay ninguno. Haz clic derecho en un sitio de Sitios web y elige «Guardar solo el tiempo».</translation>
    </message>
    <message>
      <source>noon</source>
      <translation>12:00</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notas</translation>
    </message>
    <message>
      <source>Nothing recorded</source>
      <translation>Nada registrado</translation>
    </message>
    <message>
      <source>Nothing recorded this day.</source>
      <translation>No se registró nada este día.</translation>
    </message>
    <message>
      <source>Nothing this month yet</source>
      <translation>Aún no hay nada este mes</translation>
    </message>
    <message>
      <source>Nothing was deleted</source>
      <translation>No se eliminó nada</translation>
    </message>
    <message>
      <source>Off screen</source>
      <translation>Sin pantallas</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>On</source>
      <translation>Activado</translation>
    </message>
    <message>
      <source>On %1$d of %2$d days, about %3$@ a day</source>
      <translation>%1$d de %2$d días, ~%3$@ al día</translation>
    </message>
    <message>
      <source>On a screen now.</source>
      <translation>Ahora, ante una pantalla.</translation>
    </message>
    <message>
      <source>on a screen past %@</source>
      <translation>con pantalla después de las %@</translation>
    </message>
    <message>
      <source>On days with more than %@ on your iPhone</source>
      <translation>Los días con más de %@ en el iPhone</translation>
    </message>
    <message>
      <source>On days you walk more than %@ steps</source>
      <translation>Los días que das más de %@ pasos</translation>
    </message>
    <message>
      <source>On days you work out</source>
      <translation>Los días que entrenas</translation>
    </message>
    <message>
      <source>On mornings your HRV is below your usual %d ms</source>
      <translation>Las mañanas en que tu VFC baja de tus %d ms habituales</translation>
    </message>
    <message>
      <source>On screens</source>
      <translation>En pantallas</translation>
    </message>
    <message>
      <source>On screens in %d stretches, %@ in all.</source>
      <translation>En pantallas en %d sesiones, %@ en total.</translation>
    </message>
    <message>
      <source>On screens in one long stretch, %@ in all.</source>
      <translation>En pantallas de un tirón, %@ en total.</translation>
    </message>
    <message>
      <source>on screens since %@</source>
      <translation>en pantallas desde el %@</translation>
    </message>
    <message>
      <source>On screens, a day</source>
      <translation>Pantallas al día</translation>
    </message>
    <message>
      <source>On the Mac</source>
      <translation>En el equipo</translation>
    </message>
    <message>
      <source>One mark is a day</source>
      <translation>Cada marca es un día</translation>
    </message>
    <message>
      <source>Open Page</source>
      <translation>Abrir la página</translation>
    </message>
    <message>
      <source>Open Settings…</source>
      <translation>Corregir el acceso…</translation>
    </message>
    <message>
      <source>Open Tracking Settings…</source>
      <translation>Abrir los ajustes de registro…</translation>
    </message>
    <message>
      <source>Open Velmora</source>
      <translation>Abrir Velmora</translation>
    </message>
    <message>
      <source>Open Velmora when you log in</source>
      <translation>Abrir Velmora al iniciar sesión</translation>
    </message>
    <message>
      <source>Open Velmora…</source>
      <translation>Abrir Velmora…</translation>
    </message>
    <message>
      <source>Open Website</source>
      <translation>Abrir el sitio</translation>
    </message>
    <message>
      <source>Open your browser to finish.</source>
      <translation>Abre el navegador para terminar.</translation>
    </message>
    <message>
      <source>Opens a menu.</source>
      <translation>Abre un menú.</translation>
    </message>
    <message>
      <source>Optional</source>
      <translation>Opcional</translation>
    </message>
    <message>
      <source>Other Devices</source>
      <translation>Otros dispositivos</translation>
    </message>
    <message>
      <source>Other Mac</source>
      <translation>Mac</translation>
    </message>
    <message>
      <source>Out moving at %@.</source>
      <translation>En movimiento a las %@.</translation>
    </message>
    <message>
      <source>Overview</source>
      <translation>Resumen</translation>
    </message>
    <message>
      <source>Page titles and addresses</source>
      <translation>Títulos y direcciones de páginas</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Páginas</translation>
    </message>
    <message>
      <source>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</source>
      <translation>Las páginas de un sitio oculto y de sus subdominios solo se guardan como tiempo en el navegador.</translation>
    </message>
    <message>
      <source>Pattern</source>
      <translation>Patrón</translation>
    </message>
    <message>
      <source>Patterns</source>
      <translation>Patrones</translation>
    </message>
    <message>
      <source>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</source>
      <translation>Los patrones aparecen tras %d días de pantallas y sueño. Solo tienes que vivirlos.</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pausar</translation>
    </message>
    <message>
      <source>Pause 1 Hour</source>
      <translation>Pausar 1 hora</translation>
    </message>
    <message>
      <source>Pause for 1 Hour</source>
      <translation>Pausar durante 1 hora</translation>
    </message>
    <message>
      <source>Pause Recording</source>
      <translation>Pausar el registro</translation>
    </message>
    <message>
      <source>Pause Until Tomorrow</source>
      <translation>Pausar hasta mañana</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>En pausa</translation>
    </message>
    <message>
      <source>Paused until %@</source>
      <translation>En pausa hasta: %@</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>Teléfono</translation>
    </message>
    <message>
      <source>Phone call</source>
      <translation>Llamada</translation>
    </message>
    <message>
      <source>Photos</source>
      <translation>Fotos</translation>
    </message>
    <message>
      <source>Pick how your day looks</source>
      <translation>Elige el estilo de tu día</translation>
    </message>
    <message>
      <source>Podcasts</source>
      <translation>Podcasts</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>Anterior</translation>
    </message>
    <message>
      <source>Previous Month</source>
      <translation>Mes anterior</translation>
    </message>
    <message>
      <source>Privacy</source>
      <translation>Privacidad</translation>
    </message>
    <message>
      <source>Privacy Policy</source>
      <translation>Privacidad</translation>
    </message>
    <message>
      <source>Private browsing</source>
      <translation>Navegación privada</translation>
    </message>
    <message>
      <source>Putting your days together…</source>
      <translation>Reuniendo tus días…</translation>
    </message>
    <message>
      <source>QQ</source>
      <translation>QQ</translation>
    </message>
    <message>
      <source>Quit Velmora</source>
      <translation>Salir de Velmora</translation>
    </message>
    <message>
      <source>Range</source>
      <translation>Periodo</translation>
    </message>
    <message>
      <source>Read your browsers' history. Nothing from before Velmora needed it.</source>
      <translation>Historial de los navegadores leído. No había nada que completar de antes de Velmora.</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>Lectura</translation>
    </message>
    <message>
      <source>Reading…</source>
      <translation>Leyendo…</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Registrando</translation>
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
      <translation>Reabrir ahora</translation>
    </message>
    <message>
      <source>Resting HR</source>
      <translation>FC en reposo</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>Reanudar</translation>
    </message>
    <message>
      <source>Resume Recording</source>
      <translation>Reanudar el registro</translation>
    </message>
    <message>
      <source>Safari</source>
      <translation>Safari</translation>
    </message>
    <message>
      <source>Safari's history needs Full Disk Access.</source>
      <translation>No se pudo leer el historial de Safari.</translation>
    </message>
    <message>
      <source>Same as macOS</source>
      <translation>Igual que el sistema</translation>
    </message>
    <message>
      <source>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</source>
      <translation>Los mismos días, las mismas cifras y seis formas de dibujarlos. Puedes cambiarlo cuando quieras en Ajustes.</translation>
    </message>
    <message>
      <source>Saved %@ records.</source>
      <translation>Registros guardados: %@</translation>
    </message>
    <message>
      <source>Screens %@</source>
      <translation>Pantallas %@</translation>
    </message>
    <message>
      <source>screens take up %d percentage points less of your waking time</source>
      <translation>las pantallas ocupan %d puntos porcentuales menos de tu tiempo de vigilia</translation>
    </message>
    <message>
      <source>screens take up %d percentage points more of your waking time</source>
      <translation>las pantallas ocupan %d puntos porcentuales más de tu tiempo de vigilia</translation>
    </message>
    <message>
      <source>Sea</source>
      <translation>Mar</translation>
    </message>
    <message>
      <source>Search</source>
      <translation>Buscar</translation>
    </message>
    <message>
      <source>Search and lookup</source>
      <translation>Búsquedas</translation>
    </message>
    <message>
      <source>Search cleared</source>
      <translation>Búsqueda borrada</translation>
    </message>
    <message>
      <source>Search sites and pages</source>
      <translation>Buscar sitios y páginas</translation>
    </message>
    <message>
      <source>Select a row to see when it happened, its pages, and what to do with it.</source>
      <translation>Selecciona una fila para ver cuándo fue, sus páginas y qué puedes hacer con ella.</translation>
    </message>
    <message>
      <source>Send Feedback…</source>
      <translation>Enviar comentarios…</translation>
    </message>
    <message>
      <source>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</source>
      <translation>Envía un ID de instalación aleatorio, qué secciones de Velmora abres y si la sincronización funcionó. Nunca títulos de ventana, direcciones web, nombres de apps ni cifras de sueño o corazón.</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Ajustes</translation>
    </message>
    <message>
      <source>Settings…</source>
      <translation>Ajustes…</translation>
    </message>
    <message>
      <source>Shopping</source>
      <translation>Compras</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>Mostrar</translation>
    </message>
    <message>
      <source>Show %@ again</source>
      <translation>Volver a mostrar %@</translation>
    </message>
    <message>
      <source>Show All</source>
      <translation>Mostrar todo</translation>
    </message>
    <message>
      <source>Show Data Folder</source>
      <translation>Mostrar la carpeta de datos</translation>
    </message>
    <message>
      <source>Show in Finder</source>
      <translation>Mostrar en Archivos</translation>
    </message>
    <message>
      <source>Show my days in Velmora on iPhone</source>
      <translation>Mostrar mis días en Velmora para iPhone</translation>
    </message>
    <message>
      <source>Show these as</source>
      <translation>Mostrarlos como</translation>
    </message>
    <message>
      <source>Sites you visit most</source>
      <translation>Sitios que más visitas</translation>
    </message>
    <message>
      <source>Sleep %@</source>
      <translation>Sueño %@</translation>
    </message>
    <message>
      <source>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</source>
      <translation>Ya llegan el sueño y el corazón. Actualiza Velmora en tu iPhone para añadir pasos y entrenamientos.</translation>
    </message>
    <message>
      <source>Sleep and heart data come from Apple Health, sent straight from your iPhone.</source>
      <translation>Los datos de sueño y corazón vienen de Salud de Apple, directamente desde tu iPhone.</translation>
    </message>
    <message>
      <source>Sleep, heart and movement</source>
      <translation>Sueño, corazón y movimiento</translation>
    </message>
    <message>
      <source>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them straight to this Mac over your Wi-Fi.</source>
      <translation>Un año de sueño, frecuencia cardiaca, pasos y entrenamientos de Salud de Apple. Velmora en tu iPhone los envía directamente a este equipo por tu wifi.</translation>
    </message>
    <message>
      <source>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</source>
      <translation>El sueño, las pantallas y el tiempo entre medias, guardados para ti. Nada que anotar ni etiquetar.</translation>
    </message>
    <message>
      <source>So far, a usual day: %@.</source>
      <translation>Hasta ahora, un día típico: %@.</translation>
    </message>
    <message>
      <source>Social</source>
      <translation>Redes sociales</translation>
    </message>
    <message>
      <source>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</source>
      <translation>Hay sitios y apps sin clasificar. Haz clic derecho en la lista para darles un tipo.</translation>
    </message>
    <message>
      <source>Sort…</source>
      <translation>Clasificar…</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>Fuentes</translation>
    </message>
    <message>
      <source>Spotify</source>
      <translation>Spotify</translation>
    </message>
    <message>
      <source>Stars</source>
      <translation>Estrellas</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>Pasos</translation>
    </message>
    <message>
      <source>Still on a screen at midnight.</source>
      <translation>A medianoche, aún ante una pantalla.</translation>
    </message>
    <message>
      <source>Stop</source>
      <translation>Dejar</translation>
    </message>
    <message>
      <source>Stop naming %@</source>
      <translation>Dejar de guardar solo el tiempo de %@</translation>
    </message>
    <message>
      <source>Stretches</source>
      <translation>Sesiones</translation>
    </message>
    <message>
      <source>switches an hour</source>
      <translation>cambios/h</translation>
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
      <translation>No funcionó y no se cambió nada.</translation>
    </message>
    <message>
      <source>The app is hidden.</source>
      <translation>La app está oculta.</translation>
    </message>
    <message>
      <source>The change couldn't be saved</source>
      <translation>No se pudo guardar el cambio</translation>
    </message>
    <message>
      <source>The file belongs to another program.</source>
      <translation>El archivo pertenece a otro programa.</translation>
    </message>
    <message>
      <source>The login item couldn't be changed</source>
      <translation>No se pudo cambiar el ítem de inicio de sesión</translation>
    </message>
    <message>
      <source>The look changes the main window, the menu bar and the Dock icon here, and Velmora on your iPhone.</source>
      <translation>El estilo cambia aquí la ventana principal, su icono y el de la bandeja, y también Velmora en tu iPhone.</translation>
    </message>
    <message>
      <source>The records could not be read.</source>
      <translation>No se pudieron leer los registros.</translation>
    </message>
    <message>
      <source>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</source>
      <translation>El día de ayer en una frase, una vez entre las 9 y las 12. Nada más.</translation>
    </message>
    <message>
      <source>The tick is your usual</source>
      <translation>La marca es lo habitual</translation>
    </message>
    <message>
      <source>This copy wasn't installed as a package. Update it the way you installed it.</source>
      <translation>Esta copia no se instaló como paquete. Actualízala igual que la instalaste.</translation>
    </message>
    <message>
      <source>This day</source>
      <translation>Este día</translation>
    </message>
    <message>
      <source>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</source>
      <translation>Este escritorio no indica a otras apps qué ventana está activa. GNOME, KDE Plasma, Sway y los escritorios X11 sí lo hacen.</translation>
    </message>
    <message>
      <source>This Mac</source>
      <translation>Este equipo</translation>
    </message>
    <message>
      <source>This month</source>
      <translation>Este mes</translation>
    </message>
    <message>
      <source>This month by type</source>
      <translation>Este mes por tipo</translation>
    </message>
    <message>
      <source>This month fills in as your days go by.</source>
      <translation>El mes se va llenando con el paso de los días.</translation>
    </message>
    <message>
      <source>This week</source>
      <translation>Esta semana</translation>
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
      <translation>El tiempo a la luz de la montaña. Una cresta por día.</translation>
    </message>
    <message>
      <source>Time by the hourglass. A fall of sand for every day.</source>
      <translation>El tiempo del reloj de arena. Un hilo de arena por día.</translation>
    </message>
    <message>
      <source>Time by the phases. A moon for every day.</source>
      <translation>El tiempo según las fases. Una luna por día.</translation>
    </message>
    <message>
      <source>Time by the tides. A wave for every day.</source>
      <translation>El tiempo según las mareas. Una ola por día.</translation>
    </message>
    <message>
      <source>Time by the turning sky. An arc for every day.</source>
      <translation>El tiempo según gira el cielo. Un arco por día.</translation>
    </message>
    <message>
      <source>Time by tree rings. A ring for every day.</source>
      <translation>El tiempo en anillos de árbol. Un anillo por día.</translation>
    </message>
    <message>
      <source>Time by type</source>
      <translation>Tiempo por tipo</translation>
    </message>
    <message>
      <source>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</source>
      <translation>El tiempo en una app oculta sigue contando como tiempo de pantalla, como «Oculto», sin nombre de app, ventana ni página.</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points less of your waking time</source>
      <translation>el tiempo sin pantallas ocupa %d puntos porcentuales menos de tu tiempo de vigilia</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points more of your waking time</source>
      <translation>el tiempo sin pantallas ocupa %d puntos porcentuales más de tu tiempo de vigilia</translation>
    </message>
    <message>
      <source>Time Only</source>
      <translation>Solo el tiempo</translation>
    </message>
    <message>
      <source>Times back</source>
      <translation>Visitas</translation>
    </message>
    <message>
      <source>Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on this Mac, so your months and patterns start with months instead of days.</source>
      <translation>Timing guardó las apps que usaste en tu Mac. Velmora las lee una vez, en este equipo, para que tus meses y patrones empiecen con meses en vez de días.</translation>
    </message>
    <message>
      <source>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</source>
      <translation>Para mostrar los nombres e iconos de las apps de tus otros dispositivos, Velmora busca sus ID en el directorio público del App Store de Apple. No se envía nada sobre ti.</translation>
    </message>
    <message>
      <source>Today</source>
      <translation>Hoy</translation>
    </message>
    <message>
      <source>today</source>
      <translation>hoy</translation>
    </message>
    <message>
      <source>Today: %@</source>
      <translation>Hoy: %@</translation>
    </message>
    <message>
      <source>Tracking</source>
      <translation>Registro</translation>
    </message>
    <message>
      <source>Try again later.</source>
      <translation>Vuelve a intentarlo más tarde.</translation>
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
      <translation>Sin interrupción en el equipo</translation>
    </message>
    <message>
      <source>Unbroken: 45 minutes or more with few app switches</source>
      <translation>Sin interrupción: 45 minutos o más con pocos cambios de app</translation>
    </message>
    <message>
      <source>Uncategorized</source>
      <translation>Sin clasificar</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Desconocido</translation>
    </message>
    <message>
      <source>Unnamed site</source>
      <translation>Sitio sin nombre</translation>
    </message>
    <message>
      <source>Until %@</source>
      <translation>hasta %@</translation>
    </message>
    <message>
      <source>Until Tomorrow</source>
      <translation>Hasta mañana</translation>
    </message>
    <message>
      <source>Up at %@.</source>
      <translation>En pie a las %@.</translation>
    </message>
    <message>
      <source>Update to %@ and Reopen</source>
      <translation>Actualizar a %@ y volver a abrir</translation>
    </message>
    <message>
      <source>Updates arrive through PackageKit, free software under the GNU GPL.</source>
      <translation>Las actualizaciones llegan mediante PackageKit, software libre con licencia GNU GPL.</translation>
    </message>
    <message>
      <source>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</source>
      <translation>Las actualizaciones llegan mediante PackageKit, que no está en este sistema. Usa tu gestor de paquetes.</translation>
    </message>
    <message>
      <source>Usually asleep by %@.</source>
      <translation>Sueles dormirte hacia las %@.</translation>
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
      <translation>Velmora %@ está disponible</translation>
    </message>
    <message>
      <source>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</source>
      <translation>Velmora consulta a los navegadores mediante el servicio de accesibilidad del escritorio, que no está en marcha. Instala at-spi2-core y vuelve a iniciar sesión.</translation>
    </message>
    <message>
      <source>Velmora can't be updated</source>
      <translation>No se puede actualizar Velmora</translation>
    </message>
    <message>
      <source>Velmora can't open its records</source>
      <translation>Velmora no puede abrir sus registros</translation>
    </message>
    <message>
      <source>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</source>
      <translation>Velmora no pudo escribir su entrada en la carpeta de inicio automático, así que todo sigue igual. Comprueba que puedas escribir en esa carpeta y vuelve a intentarlo.</translation>
    </message>
    <message>
      <source>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</source>
      <translation>Velmora no pudo escribir en sus registros, así que todo sigue igual. Comprueba que haya espacio en el disco y vuelve a intentarlo.</translation>
    </message>
    <message>
      <source>Velmora found no earlier records on this Mac, so it starts from today. Come back this evening: your day will already have a shape.</source>
      <translation>Velmora no encontró registros anteriores en este equipo, así que empieza hoy. Vuelve esta noche: tu día ya tendrá forma.</translation>
    </message>
    <message numerus="yes">
      <source>Velmora found your last %d days</source>
      <translation>
        <numerusform>Velmora encontró %d día</numerusform>
        <numerusform>Velmora encontró tus últimos %d días</numerusform>
      </translation>
    </message>
    <message>
      <source>Velmora is up to date</source>
      <translation>Velmora está al día</translation>
    </message>
    <message>
      <source>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</source>
      <translation>Velmora necesita una pequeña extensión de GNOME, pero todas las extensiones están desactivadas. Actívalas en la app Extensiones y vuelve a intentarlo.</translation>
    </message>
    <message>
      <source>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</source>
      <translation>Velmora lee la dirección de la pestaña activa para mostrar en qué sitios y páginas se fue tu tiempo. Las ventanas privadas y de incógnito se omiten. Firefox no se puede leer.</translation>
    </message>
    <message>
      <source>Velmora Settings</source>
      <translation>Ajustes de Velmora</translation>
    </message>
    <message>
      <source>Velmora switches language when it opens again.</source>
      <translation>Velmora cambiará de idioma al volver a abrirse.</translation>
    </message>
    <message>
      <source>Version %@ (%@)</source>
      <translation>Versión %@ (%@)</translation>
    </message>
    <message>
      <source>Video and music</source>
      <translation>Vídeo y música</translation>
    </message>
    <message>
      <source>vs. the month before</source>
      <translation>frente al mes anterior</translation>
    </message>
    <message>
      <source>vs. the week before</source>
      <translation>frente a la semana anterior</translation>
    </message>
    <message>
      <source>vs. your last 7 days</source>
      <translation>frente a tus últimos 7 días</translation>
    </message>
    <message>
      <source>Watch</source>
      <translation>Watch</translation>
    </message>
    <message>
      <source>Website</source>
      <translation>Sitio web</translation>
    </message>
    <message>
      <source>Websites</source>
      <translation>Sitios web</translation>
    </message>
    <message>
      <source>Websites and pages</source>
      <translation>Sitios web y páginas</translation>
    </message>
    <message>
      <source>WeChat</source>
      <translation>WeChat</translation>
    </message>
    <message>
      <source>Week</source>
      <translation>Semana</translation>
    </message>
    <message>
      <source>Weibo</source>
      <translation>Weibo</translation>
    </message>
    <message>
      <source>Welcome to Velmora</source>
      <translation>Te damos la bienvenida a Velmora</translation>
    </message>
    <message>
      <source>What %d days of your days say</source>
      <translation>Lo que dicen %d días de tu vida</translation>
    </message>
    <message>
      <source>What %d months of your days say</source>
      <translation>Lo que dicen %d meses de tu vida</translation>
    </message>
    <message>
      <source>What %d weeks of your days say</source>
      <translation>Lo que dicen %d semanas de tu vida</translation>
    </message>
    <message>
      <source>What 1 day of your days says</source>
      <translation>Lo que dice 1 día de tu vida</translation>
    </message>
    <message>
      <source>WhatsApp</source>
      <translation>WhatsApp</translation>
    </message>
    <message>
      <source>Where the Time Went</source>
      <translation>En qué se fue el tiempo</translation>
    </message>
    <message>
      <source>Where your 24 hours go</source>
      <translation>En qué se van tus 24 horas</translation>
    </message>
    <message>
      <source>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac.</source>
      <translation>Qué app y qué sitio están activos, y si estás al teclado. Los títulos de ventana se quedan en este equipo.</translation>
    </message>
    <message>
      <source>Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. Private windows are left out.</source>
      <translation>En qué sitio y página pasaste cada minuto del navegador. Al permitirlo se activa el servicio de accesibilidad del escritorio; luego reabre el navegador. Las ventanas privadas se omiten.</translation>
    </message>
    <message>
      <source>While paused nothing is recorded. The time shows as no record, not as time away.</source>
      <translation>Durante la pausa no se registra nada. Ese tiempo figura sin registro, no como ausencia.</translation>
    </message>
    <message>
      <source>Window titles</source>
      <translation>Títulos de ventana</translation>
    </message>
    <message>
      <source>Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</source>
      <translation>Los títulos de ventana y las direcciones web se quedan en este equipo. Los datos de sueño y corazón vienen de Velmora en tu iPhone, y tu resumen diario vuelve a él, directamente por tu wifi. Nosotros no vemos nada de eso.</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>Ventanas</translation>
    </message>
    <message>
      <source>with a screen right before sleep</source>
      <translation>con pantalla antes de dormir</translation>
    </message>
    <message>
      <source>with a workout</source>
      <translation>con entrenamiento</translation>
    </message>
    <message>
      <source>with fewer</source>
      <translation>con menos</translation>
    </message>
    <message>
      <source>with less</source>
      <translation>con menos</translation>
    </message>
    <message>
      <source>with lower HRV</source>
      <translation>con VFC más baja</translation>
    </message>
    <message>
      <source>with more phone time</source>
      <translation>con más teléfono</translation>
    </message>
    <message>
      <source>with more steps</source>
      <translation>con más pasos</translation>
    </message>
    <message>
      <source>With these off, Velmora keeps only which app or site, and for how long.</source>
      <translation>Si los desactivas, Velmora solo guarda qué app o sitio y durante cuánto tiempo.</translation>
    </message>
    <message>
      <source>without</source>
      <translation>sin ello</translation>
    </message>
    <message>
      <source>Work and browsing</source>
      <translation>Trabajo y web</translation>
    </message>
    <message>
      <source>Work tools</source>
      <translation>Trabajo</translation>
    </message>
    <message>
      <source>X</source>
      <translation>X</translation>
    </message>
    <message>
      <source>Yesterday</source>
      <translation>Ayer</translation>
    </message>
    <message>
      <source>Yesterday in one line, each morning</source>
      <translation>Cada mañana, ayer en una línea</translation>
    </message>
    <message>
      <source>You can turn these on later in Settings › Sources.</source>
      <translation>Puedes activarlos más tarde en Ajustes › Fuentes.</translation>
    </message>
    <message>
      <source>you fall asleep %@ earlier</source>
      <translation>te duermes %@ antes</translation>
    </message>
    <message>
      <source>you fall asleep %@ later</source>
      <translation>te duermes %@ más tarde</translation>
    </message>
    <message>
      <source>you sleep %@ less</source>
      <translation>duermes %@ menos</translation>
    </message>
    <message>
      <source>you sleep %@ more</source>
      <translation>duermes %@ más</translation>
    </message>
    <message>
      <source>You slept %@ less than usual.</source>
      <translation>Dormiste %@ menos de lo habitual.</translation>
    </message>
    <message>
      <source>You slept %@ more than usual.</source>
      <translation>Dormiste %@ más de lo habitual.</translation>
    </message>
    <message>
      <source>you spend %@ less on your iPhone</source>
      <translation>pasas %@ menos en el iPhone</translation>
    </message>
    <message>
      <source>you spend %@ more on your iPhone</source>
      <translation>pasas %@ más en el iPhone</translation>
    </message>
    <message>
      <source>You were on screens %@ less than usual.</source>
      <translation>Pasaste en pantallas %@ menos de lo habitual.</translation>
    </message>
    <message>
      <source>You were on screens %@ more than usual.</source>
      <translation>Pasaste en pantallas %@ más de lo habitual.</translation>
    </message>
    <message>
      <source>You're set. Your days since %@ are ready.</source>
      <translation>Todo listo. Inicio de tus días: %@.</translation>
    </message>
    <message>
      <source>Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks show which sites the time went to.</source>
      <translation>Tus navegadores guardan su propio historial. Velmora lo lee una vez, en este equipo, para que las semanas pasadas muestren en qué sitios se fue el tiempo.</translation>
    </message>
    <message>
      <source>Your browsing before today</source>
      <translation>Tu navegación hasta hoy</translation>
    </message>
    <message>
      <source>Your Data</source>
      <translation>Tus datos</translation>
    </message>
    <message>
      <source>Your day starts here. Velmora fills this in as it goes, nothing to log.</source>
      <translation>Tu día empieza aquí. Velmora lo va completando, sin que anotes nada.</translation>
    </message>
    <message>
      <source>Your earlier records are brought in.</source>
      <translation>Tus registros anteriores ya están aquí.</translation>
    </message>
    <message>
      <source>Your first day starts now</source>
      <translation>Tu primer día empieza ahora</translation>
    </message>
    <message>
      <source>Your history in Timing</source>
      <translation>Tu historial de Timing</translation>
    </message>
    <message>
      <source>Your iPhone and the last four weeks</source>
      <translation>Tu iPhone y las últimas cuatro semanas</translation>
    </message>
    <message>
      <source>Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources.</source>
      <translation>El tiempo en las apps de tu iPhone aparece aquí si copias el historial de uso de un Mac a este equipo. Elige los dispositivos en Ajustes › Fuentes.</translation>
    </message>
    <message>
      <source>Your last %d days</source>
      <translation>Tus últimos %d días</translation>
    </message>
    <message>
      <source>Your records and settings stay as they are.</source>
      <translation>Tus registros y ajustes se quedan como están.</translation>
    </message>
    <message>
      <source>Your software sources offer no newer version.</source>
      <translation>Tus fuentes de software no ofrecen una versión más reciente.</translation>
    </message>
    <message>
      <source>Your types and their hours</source>
      <translation>Tus tipos y sus horas</translation>
    </message>
    <message>
      <source>Your usual</source>
      <translation>Lo habitual</translation>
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
      <translation>© El equipo de Velmora</translation>
    </message>
    <message>
      <source>打不开数据库</source>
      <translation>No se puede abrir la base de datos.</translation>
    </message>
  </context>
</TS>
