<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
  <context>
    <name>Velmora</name>
    <message>
      <source>%1$@ to %2$@</source>
      <translation>Das %1$@ às %2$@</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ less than usual.</source>
      <translation>%1$@ tomou %2$@ a menos que de costume.</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ more than usual.</source>
      <translation>%1$@ tomou %2$@ a mais que de costume.</translation>
    </message>
    <message>
      <source>%1$d more under a minute, %2$@ in all</source>
      <translation>Mais %1$d com menos de um minuto, %2$@ no total</translation>
    </message>
    <message>
      <source>%@ %@</source>
      <translation>%@ %@</translation>
    </message>
    <message>
      <source>%@ a day</source>
      <translation>%@ por dia</translation>
    </message>
    <message>
      <source>%@ asleep</source>
      <translation>%@ de sono</translation>
    </message>
    <message>
      <source>%@ in hidden apps</source>
      <translation>%@ em apps ocultos</translation>
    </message>
    <message>
      <source>%@ is hidden.</source>
      <translation>%@ está oculto.</translation>
    </message>
    <message>
      <source>%@ is shown again.</source>
      <translation>%@ voltou a ser mostrado.</translation>
    </message>
    <message>
      <source>%@ less</source>
      <translation>%@ a menos</translation>
    </message>
    <message>
      <source>%@ less than usual</source>
      <translation>%@ a menos que de costume</translation>
    </message>
    <message>
      <source>%@ more</source>
      <translation>%@ a mais</translation>
    </message>
    <message>
      <source>%@ more than usual</source>
      <translation>%@ a mais que de costume</translation>
    </message>
    <message>
      <source>%@ moving</source>
      <translation>%@ em movimento</translation>
    </message>
    <message>
      <source>%@ of %@ at the Mac</source>
      <translation>%@ de %@ no computador</translation>
    </message>
    <message>
      <source>%@ of waking hours</source>
      <translation>%@ do tempo acordado</translation>
    </message>
    <message>
      <source>%@ off screen</source>
      <translation>%@ fora das telas</translation>
    </message>
    <message>
      <source>%@ on screens</source>
      <translation>%@ nas telas</translation>
    </message>
    <message>
      <source>%@ steps</source>
      <translation>%@ passos</translation>
    </message>
    <message>
      <source>%@, %@.</source>
      <translation>%@, %@.</translation>
    </message>
    <message>
      <source>%@: %@ less a day than %@</source>
      <translation>%@: %@ a menos por dia que em %@</translation>
    </message>
    <message>
      <source>%@: %@ more a day than %@</source>
      <translation>%@: %@ a mais por dia que em %@</translation>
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
        <numerusform>%d app nos seus outros dispositivos</numerusform>
        <numerusform>%d apps nos seus outros dispositivos</numerusform>
      </translation>
    </message>
    <message>
      <source>%d days %@</source>
      <translation>%d dias %@</translation>
    </message>
    <message>
      <source>%d days with no screen records on this Mac are left out.</source>
      <translation>%d dias sem registros de tela neste computador ficaram de fora.</translation>
    </message>
    <message>
      <source>%d min</source>
      <translation>%d min</translation>
    </message>
    <message numerus="yes">
      <source>%d moments, point at the strip to see each one</source>
      <translation>
        <numerusform>%d momento; aponte para a faixa para vê-lo</numerusform>
        <numerusform>%d momentos; aponte para a faixa para vê-los</numerusform>
      </translation>
    </message>
    <message>
      <source>%d more</source>
      <translation>Mais %d</translation>
    </message>
    <message>
      <source>%d nights %@</source>
      <translation>%d noites %@</translation>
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
        <numerusform>%d site</numerusform>
        <numerusform>%d sites</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d sites, %d hours of past browser time, put back where they belong.</source>
      <translation>
        <numerusform>%d site e %d h de navegação passada colocados no lugar certo.</numerusform>
        <numerusform>%d sites e %d h de navegação passada colocados no lugar certo.</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d stretches</source>
      <translation>
        <numerusform>%d sessão</numerusform>
        <numerusform>%d sessões</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d switches</source>
      <translation>
        <numerusform>%d troca</numerusform>
        <numerusform>%d trocas</numerusform>
      </translation>
    </message>
    <message>
      <source>%d%% of this time</source>
      <translation>%d%% desse tempo</translation>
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
      <translation>1 dia %@</translation>
    </message>
    <message>
      <source>1 day with no screen records on this Mac is left out.</source>
      <translation>1 dia sem registros de tela neste computador ficou de fora.</translation>
    </message>
    <message>
      <source>1 night %@</source>
      <translation>1 noite %@</translation>
    </message>
    <message>
      <source>&lt;1 min</source>
      <translation>&lt;1 min</translation>
    </message>
    <message>
      <source>A day much like your usual one.</source>
      <translation>Um dia bem parecido com os de sempre.</translation>
    </message>
    <message>
      <source>A fall of sand is a day, its pile the total</source>
      <translation>Cada fio de areia é um dia; o monte, o total</translation>
    </message>
    <message>
      <source>A moon is a day, fuller with more screen time</source>
      <translation>Cada lua é um dia, mais cheia com mais tela</translation>
    </message>
    <message>
      <source>A quiet day on this Mac.</source>
      <translation>Um dia tranquilo neste computador.</translation>
    </message>
    <message>
      <source>A ridge is a day</source>
      <translation>Cada crista é um dia</translation>
    </message>
    <message>
      <source>A ring is a day</source>
      <translation>Cada anel é um dia</translation>
    </message>
    <message>
      <source>A usual day: %@.</source>
      <translation>Um dia típico: %@.</translation>
    </message>
    <message>
      <source>A wave is a day</source>
      <translation>Cada onda é um dia</translation>
    </message>
    <message>
      <source>About %1$@ a day, mostly %2$@–%3$@</source>
      <translation>Cerca de %1$@ por dia, em geral %2$@–%3$@</translation>
    </message>
    <message>
      <source>About %@ a day, spread through the day</source>
      <translation>Cerca de %@ por dia, ao longo do dia</translation>
    </message>
    <message>
      <source>about the same</source>
      <translation>quase igual</translation>
    </message>
    <message>
      <source>About Velmora</source>
      <translation>Sobre o Velmora</translation>
    </message>
    <message>
      <source>active</source>
      <translation>de atividade</translation>
    </message>
    <message>
      <source>Adult sites</source>
      <translation>Sites adultos</translation>
    </message>
    <message>
      <source>after 7 hours or more</source>
      <translation>após 7 horas ou mais</translation>
    </message>
    <message>
      <source>After nights under 6½ hours of sleep</source>
      <translation>Depois de noites com menos de 6 horas e meia de sono</translation>
    </message>
    <message>
      <source>after short nights</source>
      <translation>após noites curtas</translation>
    </message>
    <message>
      <source>After three days of screens, Velmora starts comparing each day with your usual one.</source>
      <translation>Depois de três dias de telas, o Velmora passa a comparar cada dia com o seu dia típico.</translation>
    </message>
    <message>
      <source>AI</source>
      <translation>IA</translation>
    </message>
    <message>
      <source>AI and learning</source>
      <translation>IA e estudos</translation>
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
      <translation>Deixe o Velmora ler o histórico de uso do seu Mac em Ajustes › Fontes, e os padrões aparecem na hora.</translation>
    </message>
    <message>
      <source>Allow Full Disk Access to see your other devices.</source>
      <translation>Deixe o Velmora ler o histórico de uso do seu Mac para ver seus outros dispositivos.</translation>
    </message>
    <message>
      <source>Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out.</source>
      <translation>Permita que o Velmora leia o endereço da aba ativa e reabra o navegador. Janelas privadas ficam de fora.</translation>
    </message>
    <message>
      <source>Allow…</source>
      <translation>Permitir…</translation>
    </message>
    <message>
      <source>Almost there. Log out and back in, and recording starts.</source>
      <translation>Quase lá. Encerre a sessão e entre de novo para o registro começar.</translation>
    </message>
    <message>
      <source>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</source>
      <translation>Quase lá. Feche e reabra %@, e o Velmora saberá qual site está ativo.</translation>
    </message>
    <message>
      <source>An arc is a day</source>
      <translation>Cada arco é um dia</translation>
    </message>
    <message>
      <source>Anonymous usage statistics</source>
      <translation>Estatísticas de uso anônimas</translation>
    </message>
    <message>
      <source>Another Mac is off at first: if you control it from this one, its time would count twice.</source>
      <translation>Um Mac começa desativado: se você o controla por este computador, o tempo dele contaria duas vezes.</translation>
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
      <translation>Trocas de app por hora</translation>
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
      <translation>Apps e janelas</translation>
    </message>
    <message>
      <source>Apps show up here as you use this Mac.</source>
      <translation>Os apps aparecem aqui conforme você usa este computador.</translation>
    </message>
    <message>
      <source>Apps you use most</source>
      <translation>Apps que você mais usa</translation>
    </message>
    <message>
      <source>Apps, websites, pages and the sleep and heart data on this Mac go away and can't be brought back. Your settings stay. Data in Apple Health on your iPhone is not touched.</source>
      <translation>Apps, sites, páginas e os dados de sono e coração deste computador serão apagados e não poderão ser recuperados. Seus ajustes ficam, exceto os tipos que você definiu. Os dados do Saúde da Apple no seu iPhone não são afetados.</translation>
    </message>
    <message>
      <source>Asleep</source>
      <translation>Sono</translation>
    </message>
    <message>
      <source>Asleep %@ earlier than in %@</source>
      <translation>Você dorme %@ mais cedo que em %@</translation>
    </message>
    <message>
      <source>Asleep %@ later than in %@</source>
      <translation>Você dorme %@ mais tarde que em %@</translation>
    </message>
    <message>
      <source>Asleep, a night</source>
      <translation>Sono por noite</translation>
    </message>
    <message>
      <source>at or above it</source>
      <translation>igual ou acima</translation>
    </message>
    <message>
      <source>Away from screens</source>
      <translation>Fora das telas</translation>
    </message>
    <message>
      <source>Away from screens %@ to %@.</source>
      <translation>Longe das telas das %@ às %@.</translation>
    </message>
    <message>
      <source>Back %1$d times, %2$@ to %3$@</source>
      <translation>%1$d vezes, das %2$@ às %3$@</translation>
    </message>
    <message>
      <source>Bilibili</source>
      <translation>Bilibili</translation>
    </message>
    <message>
      <source>Books</source>
      <translation>Livros</translation>
    </message>
    <message>
      <source>Bring It In</source>
      <translation>Importar</translation>
    </message>
    <message>
      <source>Brought in. Your days go back to %@.</source>
      <translation>Importado. Seus dias vão até %@.</translation>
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
      <translation>Calendário</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>Câmera</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>Change how your day looks</source>
      <translation>Mude o visual do seu dia</translation>
    </message>
    <message>
      <source>Chat and life</source>
      <translation>Chat e dia a dia</translation>
    </message>
    <message>
      <source>ChatGPT</source>
      <translation>ChatGPT</translation>
    </message>
    <message>
      <source>Check for Updates…</source>
      <translation>Buscar atualizações…</translation>
    </message>
    <message>
      <source>Checking for updates…</source>
      <translation>Buscando atualizações…</translation>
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
      <translation>Clique em uma para ver suas janelas e páginas</translation>
    </message>
    <message>
      <source>clicks</source>
      <translation>cliques</translation>
    </message>
    <message>
      <source>Compared with your last 14 days</source>
      <translation>Comparado aos seus últimos 14 dias</translation>
    </message>
    <message>
      <source>Contact Us</source>
      <translation>Fale conosco</translation>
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
      <translation>Copiar o endereço</translation>
    </message>
    <message>
      <source>Copy the diagnostic ID</source>
      <translation>Copiar o ID de diagnóstico</translation>
    </message>
    <message>
      <source>Couldn't save: %@</source>
      <translation>Não foi possível salvar: %@</translation>
    </message>
    <message>
      <source>Counted by site in Websites</source>
      <translation>Ver por site</translation>
    </message>
    <message>
      <source>Data folder</source>
      <translation>Pasta de dados</translation>
    </message>
    <message>
      <source>Dating sites</source>
      <translation>Sites de namoro</translation>
    </message>
    <message>
      <source>Day</source>
      <translation>Dia</translation>
    </message>
    <message>
      <source>Day %1$d of %2$@</source>
      <translation>Dia %1$d de %2$@</translation>
    </message>
    <message>
      <source>Days</source>
      <translation>Dias</translation>
    </message>
    <message>
      <source>Days recorded</source>
      <translation>Dias registrados</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Apagar</translation>
    </message>
    <message>
      <source>Delete All Data</source>
      <translation>Apagar todos os dados</translation>
    </message>
    <message>
      <source>Delete All Data…</source>
      <translation>Apagar todos os dados…</translation>
    </message>
    <message>
      <source>Delete everything Velmora has recorded?</source>
      <translation>Apagar tudo o que o Velmora registrou?</translation>
    </message>
    <message>
      <source>Desert</source>
      <translation>Deserto</translation>
    </message>
    <message>
      <source>Details to Keep</source>
      <translation>Detalhes a guardar</translation>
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
      <translation>sem tela a essa hora</translation>
    </message>
    <message>
      <source>Douyin</source>
      <translation>Douyin</translation>
    </message>
    <message>
      <source>Drag across to look at part of it</source>
      <translation>Arraste para ver só um trecho</translation>
    </message>
    <message>
      <source>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this Mac.</source>
      <translation>A forma de cada dia, os totais e uma frase vão direto para o Velmora no seu iPhone pelo seu Wi-Fi. Nomes de apps e sites só vão se você ativar. Títulos de janela e endereços da web nunca saem deste computador.</translation>
    </message>
    <message>
      <source>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</source>
      <translation>Cada um compara dois tipos de dias seus. Nada aqui é conselho, só o que os seus dias revelam.</translation>
    </message>
    <message>
      <source>Each time you sit down at this Mac for five minutes or more shows up here.</source>
      <translation>Toda vez que você usa este computador por cinco minutos ou mais, aparece aqui.</translation>
    </message>
    <message>
      <source>Edge</source>
      <translation>Edge</translation>
    </message>
    <message>
      <source>Everyday services</source>
      <translation>Dia a dia</translation>
    </message>
    <message>
      <source>Everything stays on this Mac.</source>
      <translation>Tudo fica neste computador.</translation>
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
      <translation>Concluir a configuração…</translation>
    </message>
    <message>
      <source>First seen</source>
      <translation>Primeira vez</translation>
    </message>
    <message>
      <source>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</source>
      <translation>Para estes sites, o Velmora guarda quanto tempo você ficou, com o nome que escolher, sem endereço nem títulos de página. Ativar uma categoria também muda o que já foi registrado. Parar só afeta as próximas visitas.</translation>
    </message>
    <message>
      <source>Forest</source>
      <translation>Floresta</translation>
    </message>
    <message>
      <source>from first to last</source>
      <translation>do início ao fim</translation>
    </message>
    <message>
      <source>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</source>
      <translation>A partir de agora, este site é registrado com o nome que você escolher, sem endereço nem títulos de página. O que já foi registrado também muda, e não dá para desfazer.</translation>
    </message>
    <message>
      <source>Gambling and betting sites</source>
      <translation>Sites de jogos de azar e apostas</translation>
    </message>
    <message>
      <source>Games and fun</source>
      <translation>Jogos e lazer</translation>
    </message>
    <message>
      <source>General</source>
      <translation>Geral</translation>
    </message>
    <message>
      <source>Get the iPhone App</source>
      <translation>Baixar o app</translation>
    </message>
    <message>
      <source>Give your account permission to read %@ and everything in it.</source>
      <translation>Dê à sua conta permissão para ler %@ e tudo o que há dentro.</translation>
    </message>
    <message>
      <source>Gmail</source>
      <translation>Gmail</translation>
    </message>
    <message>
      <source>Health</source>
      <translation>Saúde</translation>
    </message>
    <message>
      <source>Hidden</source>
      <translation>Oculto</translation>
    </message>
    <message>
      <source>Hidden Apps</source>
      <translation>Apps ocultos</translation>
    </message>
    <message>
      <source>Hidden Websites</source>
      <translation>Sites ocultos</translation>
    </message>
    <message>
      <source>Hide</source>
      <translation>Ocultar</translation>
    </message>
    <message>
      <source>Hide a website</source>
      <translation>Ocultar um site</translation>
    </message>
    <message>
      <source>Hide an App…</source>
      <translation>Ocultar um app…</translation>
    </message>
    <message>
      <source>Hide This App</source>
      <translation>Ocultar este app</translation>
    </message>
    <message>
      <source>Hide This Site</source>
      <translation>Ocultar este site</translation>
    </message>
    <message>
      <source>How last week's time by type compared with the week before.</source>
      <translation>O tempo por tipo da semana passada, comparado ao da anterior.</translation>
    </message>
    <message>
      <source>HRV</source>
      <translation>VFC</translation>
    </message>
    <message>
      <source>In these %1$d days, you were on screens most around %2$@.</source>
      <translation>Nestes %1$d dias, você ficou mais nas telas por volta das %2$@.</translation>
    </message>
    <message>
      <source>Include top apps and websites</source>
      <translation>Incluir os principais apps e sites</translation>
    </message>
    <message>
      <source>Instagram</source>
      <translation>Instagram</translation>
    </message>
    <message>
      <source>Install and Reopen</source>
      <translation>Instalar e reabrir</translation>
    </message>
    <message>
      <source>Installing Velmora %@…</source>
      <translation>Instalando o Velmora %@…</translation>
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
      <translation>É preciso ter permissão de administrador.</translation>
    </message>
    <message>
      <source>Keep only the time on %@?</source>
      <translation>Guardar só o tempo em %@?</translation>
    </message>
    <message>
      <source>Keep Time Only</source>
      <translation>Guardar só o tempo</translation>
    </message>
    <message>
      <source>Keep Time Only…</source>
      <translation>Guardar só o tempo…</translation>
    </message>
    <message>
      <source>Keep Velmora up to date</source>
      <translation>Manter o Velmora atualizado</translation>
    </message>
    <message>
      <source>Kept on this Mac only</source>
      <translation>Guardado só neste computador</translation>
    </message>
    <message>
      <source>keystrokes</source>
      <translation>teclas</translation>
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
      <translation>Última tela às %@.</translation>
    </message>
    <message>
      <source>Last seen</source>
      <translation>Última vez</translation>
    </message>
    <message>
      <source>Last seen %@</source>
      <translation>Última atividade: %@</translation>
    </message>
    <message>
      <source>Last week</source>
      <translation>Semana passada</translation>
    </message>
    <message>
      <source>Last week in a few lines, each Monday</source>
      <translation>Toda segunda, a semana passada em resumo</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ less than the week before.</source>
      <translation>Semana passada: %1$@ nas telas, %2$@ a menos que na anterior.</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ more than the week before.</source>
      <translation>Semana passada: %1$@ nas telas, %2$@ a mais que na anterior.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens, about the same as the week before.</source>
      <translation>Semana passada: %@ nas telas, quase igual à anterior.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens.</source>
      <translation>Semana passada: %@ nas telas.</translation>
    </message>
    <message>
      <source>Later</source>
      <translation>Mais tarde</translation>
    </message>
    <message>
      <source>Learning</source>
      <translation>Estudos</translation>
    </message>
    <message>
      <source>Look</source>
      <translation>Visual</translation>
    </message>
    <message>
      <source>Mac</source>
      <translation>Computador</translation>
    </message>
    <message>
      <source>macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full Disk Access to read them.</source>
      <translation>O histórico de uso trazido do seu Mac mostra quais apps foram abertos nele e no seu iPhone. O Velmora precisa de permissão para ler essa pasta.</translation>
    </message>
    <message>
      <source>Mail</source>
      <translation>Mail</translation>
    </message>
    <message>
      <source>Mail and chat</source>
      <translation>E-mail e chat</translation>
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
      <translation>Menu</translation>
    </message>
    <message>
      <source>Messages</source>
      <translation>Mensagens</translation>
    </message>
    <message>
      <source>midnight</source>
      <translation>00:00</translation>
    </message>
    <message>
      <source>Money</source>
      <translation>Finanças</translation>
    </message>
    <message>
      <source>Month</source>
      <translation>Mês</translation>
    </message>
    <message>
      <source>Moon</source>
      <translation>Lua</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.</source>
      <translation>A maior parte foi para %1$@ (%2$d%%), depois %3$@, cerca de %4$@ por dia.</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%).</source>
      <translation>A maior parte foi para %1$@ (%2$d%%).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</source>
      <translation>A maior parte do tempo de tela foi para %1$@ (%2$@), depois %3$@ (%4$@).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@).</source>
      <translation>A maior parte do tempo de tela foi para %1$@ (%2$@).</translation>
    </message>
    <message>
      <source>Most of your long making stretches happen between %@ and %@.</source>
      <translation>A maioria das suas sessões longas de criação acontece entre %@ e %@.</translation>
    </message>
    <message>
      <source>Mountain</source>
      <translation>Montanha</translation>
    </message>
    <message>
      <source>Moved most: %@.</source>
      <translation>O que mais mudou: %@.</translation>
    </message>
    <message>
      <source>Moving</source>
      <translation>Movimento</translation>
    </message>
    <message>
      <source>Music</source>
      <translation>Música</translation>
    </message>
    <message>
      <source>My sites</source>
      <translation>Meus sites</translation>
    </message>
    <message>
      <source>Name to show, like Break</source>
      <translation>Nome exibido, como Pausa</translation>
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
      <translation>Novas versões são baixadas em segundo plano e instaladas quando você está longe do computador. Se for preciso uma senha, elas aguardam no menu do Velmora.</translation>
    </message>
    <message>
      <source>News</source>
      <translation>News</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Próximo</translation>
    </message>
    <message>
      <source>Next Month</source>
      <translation>Próximo mês</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ less.</source>
      <translation>Nas noites com uma tela ligada na última meia hora, você dorme %@ a menos.</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ more.</source>
      <translation>Nas noites com uma tela ligada na última meia hora, você dorme %@ a mais.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ less.</source>
      <translation>Nas noites com tela depois das %@, você dorme %@ a menos.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ more.</source>
      <translation>Nas noites com tela depois das %@, você dorme %@ a mais.</translation>
    </message>
    <message>
      <source>No other apps are open</source>
      <translation>Nenhum outro app aberto</translation>
    </message>
    <message>
      <source>No other devices</source>
      <translation>Nenhum outro dispositivo</translation>
    </message>
    <message>
      <source>No other devices yet. Devices signed in to the same Apple Account show up here.</source>
      <translation>Nenhum outro dispositivo ainda. Eles aparecem aqui se você copiar o histórico de uso de um Mac para este computador.</translation>
    </message>
    <message>
      <source>No patterns yet</source>
      <translation>Nenhum padrão ainda</translation>
    </message>
    <message>
      <source>No results</source>
      <translation>Nenhum resultado</translation>
    </message>
    <message>
      <source>No stretches this day</source>
      <translation>Nenhuma sessão neste dia</translation>
    </message>
    <message>
      <source>No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.</source>
      <translation>Nenhum navegador compatível encontrado. Funcionam Chrome, Chromium, Edge, Brave e Vivaldi.</translation>
    </message>
    <message>
      <source>No websites yet</source>
      <translation>Nenhum site ainda</translation>
    </message>
    <message>
      <source>None yet. Right-click a site in Websites and choose Keep Time Only.</source>
      <translation>Nenhum ainda. Clique com o botão direito em um site em Sites e escolha “Guardar só o tempo”.</translation>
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
      <translation>Nada registrado neste dia.</translation>
    </message>
    <message>
      <source>Nothing this month yet</source>
      <translation>Nada neste mês ainda</translation>
    </message>
    <message>
      <source>Nothing was deleted</source>
      <translation>Nada foi apagado</translation>
    </message>
    <message>
      <source>Off screen</source>
      <translation>Fora das telas</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>On</source>
      <translation>Ativado</translation>
    </message>
    <message>
      <source>On %1$d of %2$d days, about %3$@ a day</source>
      <translation>%1$d de %2$d dias, ~%3$@ por dia</translation>
    </message>
    <message>
      <source>On a screen now.</source>
      <translation>Em uma tela agora.</translation>
    </message>
    <message>
      <source>on a screen past %@</source>
      <translation>com tela depois das %@</translation>
    </message>
    <message>
      <source>On days with more than %@ on your iPhone</source>
      <translation>Nos dias com mais de %@ no iPhone</translation>
    </message>
    <message>
      <source>On days you walk more than %@ steps</source>
      <translation>Nos dias em que você dá mais de %@ passos</translation>
    </message>
    <message>
      <source>On days you work out</source>
      <translation>Nos dias em que você treina</translation>
    </message>
    <message>
      <source>On mornings your HRV is below your usual %d ms</source>
      <translation>Nas manhãs em que sua VFC fica abaixo dos %d ms de costume</translation>
    </message>
    <message>
      <source>On screens</source>
      <translation>Nas telas</translation>
    </message>
    <message>
      <source>On screens in %d stretches, %@ in all.</source>
      <translation>Nas telas em %d sessões, %@ no total.</translation>
    </message>
    <message>
      <source>On screens in one long stretch, %@ in all.</source>
      <translation>Nas telas em uma só sessão longa, %@ no total.</translation>
    </message>
    <message>
      <source>on screens since %@</source>
      <translation>nas telas desde %@</translation>
    </message>
    <message>
      <source>On screens, a day</source>
      <translation>Telas por dia</translation>
    </message>
    <message>
      <source>On the Mac</source>
      <translation>No computador</translation>
    </message>
    <message>
      <source>One mark is a day</source>
      <translation>Cada marca é um dia</translation>
    </message>
    <message>
      <source>Open Page</source>
      <translation>Abrir a página</translation>
    </message>
    <message>
      <source>Open Settings…</source>
      <translation>Corrigir o acesso…</translation>
    </message>
    <message>
      <source>Open Tracking Settings…</source>
      <translation>Abrir os ajustes de registro…</translation>
    </message>
    <message>
      <source>Open Velmora</source>
      <translation>Abrir o Velmora</translation>
    </message>
    <message>
      <source>Open Velmora when you log in</source>
      <translation>Abrir o Velmora ao iniciar a sessão</translation>
    </message>
    <message>
      <source>Open Velmora…</source>
      <translation>Abrir o Velmora…</translation>
    </message>
    <message>
      <source>Open Website</source>
      <translation>Abrir o site</translation>
    </message>
    <message>
      <source>Open your browser to finish.</source>
      <translation>Abra o navegador para concluir.</translation>
    </message>
    <message>
      <source>Opens a menu.</source>
      <translation>Abre um menu.</translation>
    </message>
    <message>
      <source>Optional</source>
      <translation>Opcional</translation>
    </message>
    <message>
      <source>Other Devices</source>
      <translation>Outros dispositivos</translation>
    </message>
    <message>
      <source>Other Mac</source>
      <translation>Mac</translation>
    </message>
    <message>
      <source>Out moving at %@.</source>
      <translation>Em movimento às %@.</translation>
    </message>
    <message>
      <source>Overview</source>
      <translation>Resumo</translation>
    </message>
    <message>
      <source>Page titles and addresses</source>
      <translation>Títulos e endereços de páginas</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Páginas</translation>
    </message>
    <message>
      <source>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</source>
      <translation>As páginas de um site oculto e de seus subdomínios ficam só como tempo no navegador.</translation>
    </message>
    <message>
      <source>Pattern</source>
      <translation>Padrão</translation>
    </message>
    <message>
      <source>Patterns</source>
      <translation>Padrões</translation>
    </message>
    <message>
      <source>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</source>
      <translation>Os padrões aparecem depois de %d dias de telas e sono. É só viver.</translation>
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
      <translation>Pausar por 1 hora</translation>
    </message>
    <message>
      <source>Pause Recording</source>
      <translation>Pausar o registro</translation>
    </message>
    <message>
      <source>Pause Until Tomorrow</source>
      <translation>Pausar até amanhã</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>Pausado</translation>
    </message>
    <message>
      <source>Paused until %@</source>
      <translation>Pausado até %@</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>Telefone</translation>
    </message>
    <message>
      <source>Phone call</source>
      <translation>Ligação</translation>
    </message>
    <message>
      <source>Photos</source>
      <translation>Fotos</translation>
    </message>
    <message>
      <source>Pick how your day looks</source>
      <translation>Escolha o visual do seu dia</translation>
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
      <translation>Mês anterior</translation>
    </message>
    <message>
      <source>Privacy</source>
      <translation>Privacidade</translation>
    </message>
    <message>
      <source>Privacy Policy</source>
      <translation>Privacidade</translation>
    </message>
    <message>
      <source>Private browsing</source>
      <translation>Navegação privada</translation>
    </message>
    <message>
      <source>Putting your days together…</source>
      <translation>Reunindo seus dias…</translation>
    </message>
    <message>
      <source>QQ</source>
      <translation>QQ</translation>
    </message>
    <message>
      <source>Quit Velmora</source>
      <translation>Sair do Velmora</translation>
    </message>
    <message>
      <source>Range</source>
      <translation>Período</translation>
    </message>
    <message>
      <source>Read your browsers' history. Nothing from before Velmora needed it.</source>
      <translation>Histórico dos navegadores lido. Não havia nada de antes do Velmora para completar.</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>Leitura</translation>
    </message>
    <message>
      <source>Reading…</source>
      <translation>Lendo…</translation>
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
      <translation>Reabrir agora</translation>
    </message>
    <message>
      <source>Resting HR</source>
      <translation>FC em repouso</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>Retomar</translation>
    </message>
    <message>
      <source>Resume Recording</source>
      <translation>Retomar o registro</translation>
    </message>
    <message>
      <source>Safari</source>
      <translation>Safari</translation>
    </message>
    <message>
      <source>Safari's history needs Full Disk Access.</source>
      <translation>Não foi possível ler o histórico do Safari.</translation>
    </message>
    <message>
      <source>Same as macOS</source>
      <translation>Igual ao sistema</translation>
    </message>
    <message>
      <source>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</source>
      <translation>Os mesmos dias, os mesmos números, seis jeitos de desenhá-los. Mude quando quiser nos Ajustes.</translation>
    </message>
    <message>
      <source>Saved %@ records.</source>
      <translation>Registros salvos: %@</translation>
    </message>
    <message>
      <source>Screens %@</source>
      <translation>Telas %@</translation>
    </message>
    <message>
      <source>screens take up %d percentage points less of your waking time</source>
      <translation>as telas ocupam %d pontos percentuais a menos do seu tempo acordado</translation>
    </message>
    <message>
      <source>screens take up %d percentage points more of your waking time</source>
      <translation>as telas ocupam %d pontos percentuais a mais do seu tempo acordado</translation>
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
      <translation>Pesquisa</translation>
    </message>
    <message>
      <source>Search cleared</source>
      <translation>Pesquisa limpa</translation>
    </message>
    <message>
      <source>Search sites and pages</source>
      <translation>Buscar sites e páginas</translation>
    </message>
    <message>
      <source>Select a row to see when it happened, its pages, and what to do with it.</source>
      <translation>Selecione uma linha para ver quando foi, suas páginas e o que fazer com ela.</translation>
    </message>
    <message>
      <source>Send Feedback…</source>
      <translation>Enviar feedback…</translation>
    </message>
    <message>
      <source>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</source>
      <translation>Envia um ID de instalação aleatório, quais áreas do Velmora você abre e se a sincronização funcionou. Nunca títulos de janela, endereços da web, nomes de apps ou números de sono ou coração.</translation>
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
      <translation>Mostrar %@ de novo</translation>
    </message>
    <message>
      <source>Show All</source>
      <translation>Mostrar tudo</translation>
    </message>
    <message>
      <source>Show Data Folder</source>
      <translation>Mostrar a pasta de dados</translation>
    </message>
    <message>
      <source>Show in Finder</source>
      <translation>Mostrar em Arquivos</translation>
    </message>
    <message>
      <source>Show my days in Velmora on iPhone</source>
      <translation>Mostrar meus dias no Velmora do iPhone</translation>
    </message>
    <message>
      <source>Show these as</source>
      <translation>Mostrar como</translation>
    </message>
    <message>
      <source>Sites you visit most</source>
      <translation>Sites que você mais visita</translation>
    </message>
    <message>
      <source>Sleep %@</source>
      <translation>Sono %@</translation>
    </message>
    <message>
      <source>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</source>
      <translation>Sono e coração já estão chegando. Atualize o Velmora no iPhone para incluir passos e treinos.</translation>
    </message>
    <message>
      <source>Sleep and heart data come from Apple Health, sent straight from your iPhone.</source>
      <translation>Os dados de sono e coração vêm do Saúde da Apple, direto do seu iPhone.</translation>
    </message>
    <message>
      <source>Sleep, heart and movement</source>
      <translation>Sono, coração e movimento</translation>
    </message>
    <message>
      <source>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them straight to this Mac over your Wi-Fi.</source>
      <translation>Um ano de sono, frequência cardíaca, passos e treinos do Saúde da Apple. O Velmora no seu iPhone envia tudo direto para este computador pelo seu Wi-Fi.</translation>
    </message>
    <message>
      <source>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</source>
      <translation>Sono, telas e o tempo entre eles, guardados para você. Nada para anotar, nada para marcar.</translation>
    </message>
    <message>
      <source>So far, a usual day: %@.</source>
      <translation>Até agora, um dia típico: %@.</translation>
    </message>
    <message>
      <source>Social</source>
      <translation>Redes sociais</translation>
    </message>
    <message>
      <source>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</source>
      <translation>Alguns sites e apps ainda não têm tipo. Clique com o botão direito na lista para classificá-los.</translation>
    </message>
    <message>
      <source>Sort…</source>
      <translation>Classificar…</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>Fontes</translation>
    </message>
    <message>
      <source>Spotify</source>
      <translation>Spotify</translation>
    </message>
    <message>
      <source>Stars</source>
      <translation>Estrelas</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>Passos</translation>
    </message>
    <message>
      <source>Still on a screen at midnight.</source>
      <translation>Ainda em uma tela à meia-noite.</translation>
    </message>
    <message>
      <source>Stop</source>
      <translation>Parar</translation>
    </message>
    <message>
      <source>Stop naming %@</source>
      <translation>Parar de guardar só o tempo de %@</translation>
    </message>
    <message>
      <source>Stretches</source>
      <translation>Sessões</translation>
    </message>
    <message>
      <source>switches an hour</source>
      <translation>trocas/h</translation>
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
      <translation>Não deu certo, e nada foi alterado.</translation>
    </message>
    <message>
      <source>The app is hidden.</source>
      <translation>O app está oculto.</translation>
    </message>
    <message>
      <source>The change couldn't be saved</source>
      <translation>Não foi possível salvar a alteração</translation>
    </message>
    <message>
      <source>The file belongs to another program.</source>
      <translation>O arquivo pertence a outro programa.</translation>
    </message>
    <message>
      <source>The login item couldn't be changed</source>
      <translation>Não foi possível alterar o item de início de sessão</translation>
    </message>
    <message>
      <source>The look changes the main window, the menu bar and the Dock icon here, and Velmora on your iPhone.</source>
      <translation>O visual muda aqui a janela principal, o ícone dela e o da bandeja, além do Velmora no seu iPhone.</translation>
    </message>
    <message>
      <source>The records could not be read.</source>
      <translation>Não foi possível ler os registros.</translation>
    </message>
    <message>
      <source>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</source>
      <translation>O dia de ontem em uma frase, uma vez entre 9h e 12h. Nada mais.</translation>
    </message>
    <message>
      <source>The tick is your usual</source>
      <translation>A marca é o seu normal</translation>
    </message>
    <message>
      <source>This copy wasn't installed as a package. Update it the way you installed it.</source>
      <translation>Esta cópia não foi instalada como pacote. Atualize-a do mesmo jeito que a instalou.</translation>
    </message>
    <message>
      <source>This day</source>
      <translation>Este dia</translation>
    </message>
    <message>
      <source>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</source>
      <translation>Este ambiente não informa a outros apps qual janela está ativa. GNOME, KDE Plasma, Sway e os ambientes X11 informam.</translation>
    </message>
    <message>
      <source>This Mac</source>
      <translation>Este computador</translation>
    </message>
    <message>
      <source>This month</source>
      <translation>Este mês</translation>
    </message>
    <message>
      <source>This month by type</source>
      <translation>Este mês por tipo</translation>
    </message>
    <message>
      <source>This month fills in as your days go by.</source>
      <translation>O mês vai sendo preenchido com o passar dos dias.</translation>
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
      <translation>O tempo à luz da montanha. Uma crista por dia.</translation>
    </message>
    <message>
      <source>Time by the hourglass. A fall of sand for every day.</source>
      <translation>O tempo pela ampulheta. Um fio de areia por dia.</translation>
    </message>
    <message>
      <source>Time by the phases. A moon for every day.</source>
      <translation>O tempo pelas fases. Uma lua por dia.</translation>
    </message>
    <message>
      <source>Time by the tides. A wave for every day.</source>
      <translation>O tempo pelas marés. Uma onda por dia.</translation>
    </message>
    <message>
      <source>Time by the turning sky. An arc for every day.</source>
      <translation>O tempo pelo giro do céu. Um arco por dia.</translation>
    </message>
    <message>
      <source>Time by tree rings. A ring for every day.</source>
      <translation>O tempo pelos anéis da árvore. Um anel por dia.</translation>
    </message>
    <message>
      <source>Time by type</source>
      <translation>Tempo por tipo</translation>
    </message>
    <message>
      <source>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</source>
      <translation>O tempo em um app oculto ainda conta como tempo de tela, como “Oculto”, sem nome do app, janela ou página.</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points less of your waking time</source>
      <translation>o tempo fora das telas ocupa %d pontos percentuais a menos do seu tempo acordado</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points more of your waking time</source>
      <translation>o tempo fora das telas ocupa %d pontos percentuais a mais do seu tempo acordado</translation>
    </message>
    <message>
      <source>Time Only</source>
      <translation>Só o tempo</translation>
    </message>
    <message>
      <source>Times back</source>
      <translation>Visitas</translation>
    </message>
    <message>
      <source>Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on this Mac, so your months and patterns start with months instead of days.</source>
      <translation>O Timing guardou os apps que você usou no Mac. O Velmora os lê uma vez, aqui neste computador, para que seus meses e padrões já comecem com meses em vez de dias.</translation>
    </message>
    <message>
      <source>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</source>
      <translation>Para mostrar nomes e ícones dos apps dos seus outros dispositivos, o Velmora consulta os IDs deles no diretório público da App Store da Apple. Nada sobre você é enviado.</translation>
    </message>
    <message>
      <source>Today</source>
      <translation>Hoje</translation>
    </message>
    <message>
      <source>today</source>
      <translation>hoje</translation>
    </message>
    <message>
      <source>Today: %@</source>
      <translation>Hoje: %@</translation>
    </message>
    <message>
      <source>Tracking</source>
      <translation>Registro</translation>
    </message>
    <message>
      <source>Try again later.</source>
      <translation>Tente de novo mais tarde.</translation>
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
      <translation>No computador sem interrupção</translation>
    </message>
    <message>
      <source>Unbroken: 45 minutes or more with few app switches</source>
      <translation>Sem interrupção: 45 minutos ou mais com poucas trocas de app</translation>
    </message>
    <message>
      <source>Uncategorized</source>
      <translation>Sem categoria</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Desconhecido</translation>
    </message>
    <message>
      <source>Unnamed site</source>
      <translation>Site sem nome</translation>
    </message>
    <message>
      <source>Until %@</source>
      <translation>até %@</translation>
    </message>
    <message>
      <source>Until Tomorrow</source>
      <translation>Até amanhã</translation>
    </message>
    <message>
      <source>Up at %@.</source>
      <translation>De pé às %@.</translation>
    </message>
    <message>
      <source>Update to %@ and Reopen</source>
      <translation>Atualizar para %@ e reabrir</translation>
    </message>
    <message>
      <source>Updates arrive through PackageKit, free software under the GNU GPL.</source>
      <translation>As atualizações chegam pelo PackageKit, software livre sob a GNU GPL.</translation>
    </message>
    <message>
      <source>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</source>
      <translation>As atualizações chegam pelo PackageKit, que este sistema não tem. Use o seu gerenciador de pacotes.</translation>
    </message>
    <message>
      <source>Usually asleep by %@.</source>
      <translation>Você costuma dormir até as %@.</translation>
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
      <translation>O Velmora %@ está disponível</translation>
    </message>
    <message>
      <source>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</source>
      <translation>O Velmora consulta os navegadores pelo serviço de acessibilidade do ambiente, que não está em execução. Instale o at-spi2-core e entre de novo.</translation>
    </message>
    <message>
      <source>Velmora can't be updated</source>
      <translation>Não é possível atualizar o Velmora</translation>
    </message>
    <message>
      <source>Velmora can't open its records</source>
      <translation>O Velmora não consegue abrir seus registros</translation>
    </message>
    <message>
      <source>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</source>
      <translation>O Velmora não conseguiu gravar sua entrada na pasta de início automático, então nada mudou. Veja se você pode gravar nessa pasta e tente de novo.</translation>
    </message>
    <message>
      <source>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</source>
      <translation>O Velmora não conseguiu gravar nos registros, então nada mudou. Veja se há espaço no disco e tente de novo.</translation>
    </message>
    <message>
      <source>Velmora found no earlier records on this Mac, so it starts from today. Come back this evening: your day will already have a shape.</source>
      <translation>O Velmora não encontrou registros anteriores neste computador, então começa hoje. Volte à noite: seu dia já terá uma forma.</translation>
    </message>
    <message numerus="yes">
      <source>Velmora found your last %d days</source>
      <translation>
        <numerusform>O Velmora encontrou %d dia</numerusform>
        <numerusform>O Velmora encontrou seus últimos %d dias</numerusform>
      </translation>
    </message>
    <message>
      <source>Velmora is up to date</source>
      <translation>O Velmora está atualizado</translation>
    </message>
    <message>
      <source>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</source>
      <translation>O Velmora precisa de uma pequena extensão do GNOME, mas todas as extensões estão desativadas. Ative-as no app Extensões e tente de novo.</translation>
    </message>
    <message>
      <source>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</source>
      <translation>O Velmora lê o endereço da aba ativa para mostrar para quais sites e páginas foi o seu tempo. Janelas privadas e anônimas ficam de fora. Não é possível ler o Firefox.</translation>
    </message>
    <message>
      <source>Velmora Settings</source>
      <translation>Ajustes do Velmora</translation>
    </message>
    <message>
      <source>Velmora switches language when it opens again.</source>
      <translation>O Velmora muda de idioma ao ser reaberto.</translation>
    </message>
    <message>
      <source>Version %@ (%@)</source>
      <translation>Versão %@ (%@)</translation>
    </message>
    <message>
      <source>Video and music</source>
      <translation>Vídeo e música</translation>
    </message>
    <message>
      <source>vs. the month before</source>
      <translation>vs. o mês anterior</translation>
    </message>
    <message>
      <source>vs. the week before</source>
      <translation>vs. a semana anterior</translation>
    </message>
    <message>
      <source>vs. your last 7 days</source>
      <translation>vs. seus últimos 7 dias</translation>
    </message>
    <message>
      <source>Watch</source>
      <translation>Watch</translation>
    </message>
    <message>
      <source>Website</source>
      <translation>Site</translation>
    </message>
    <message>
      <source>Websites</source>
      <translation>Sites</translation>
    </message>
    <message>
      <source>Websites and pages</source>
      <translation>Sites e páginas</translation>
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
      <translation>Boas-vindas ao Velmora</translation>
    </message>
    <message>
      <source>What %d days of your days say</source>
      <translation>O que %d dias revelam</translation>
    </message>
    <message>
      <source>What %d months of your days say</source>
      <translation>O que %d meses revelam</translation>
    </message>
    <message>
      <source>What %d weeks of your days say</source>
      <translation>O que %d semanas revelam</translation>
    </message>
    <message>
      <source>What 1 day of your days says</source>
      <translation>O que 1 dia revela</translation>
    </message>
    <message>
      <source>WhatsApp</source>
      <translation>WhatsApp</translation>
    </message>
    <message>
      <source>Where the Time Went</source>
      <translation>Para onde foi o tempo</translation>
    </message>
    <message>
      <source>Where your 24 hours go</source>
      <translation>Para onde vão suas 24 horas</translation>
    </message>
    <message>
      <source>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac.</source>
      <translation>Qual app e site estão ativos e se você está ao teclado. Os títulos de janela ficam neste computador.</translation>
    </message>
    <message>
      <source>Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. Private windows are left out.</source>
      <translation>Em qual site e página você passou cada minuto no navegador. Permitir ativa o serviço de acessibilidade do ambiente; depois, reabra o navegador. Janelas privadas ficam de fora.</translation>
    </message>
    <message>
      <source>While paused nothing is recorded. The time shows as no record, not as time away.</source>
      <translation>Durante a pausa, nada é registrado. Esse tempo aparece sem registro, não como ausência.</translation>
    </message>
    <message>
      <source>Window titles</source>
      <translation>Títulos de janela</translation>
    </message>
    <message>
      <source>Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</source>
      <translation>Títulos de janela e endereços da web ficam neste computador. Os dados de sono e coração vêm do Velmora no seu iPhone, e o resumo do dia volta para ele, direto pelo seu Wi-Fi. Nós não vemos nada disso.</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>Janelas</translation>
    </message>
    <message>
      <source>with a screen right before sleep</source>
      <translation>com tela logo antes de dormir</translation>
    </message>
    <message>
      <source>with a workout</source>
      <translation>com treino</translation>
    </message>
    <message>
      <source>with fewer</source>
      <translation>com menos</translation>
    </message>
    <message>
      <source>with less</source>
      <translation>com menos</translation>
    </message>
    <message>
      <source>with lower HRV</source>
      <translation>com VFC mais baixa</translation>
    </message>
    <message>
      <source>with more phone time</source>
      <translation>com mais celular</translation>
    </message>
    <message>
      <source>with more steps</source>
      <translation>com mais passos</translation>
    </message>
    <message>
      <source>With these off, Velmora keeps only which app or site, and for how long.</source>
      <translation>Com isso desativado, o Velmora guarda só qual app ou site, e por quanto tempo.</translation>
    </message>
    <message>
      <source>without</source>
      <translation>sem</translation>
    </message>
    <message>
      <source>Work and browsing</source>
      <translation>Trabalho e web</translation>
    </message>
    <message>
      <source>Work tools</source>
      <translation>Trabalho</translation>
    </message>
    <message>
      <source>X</source>
      <translation>X</translation>
    </message>
    <message>
      <source>Yesterday</source>
      <translation>Ontem</translation>
    </message>
    <message>
      <source>Yesterday in one line, each morning</source>
      <translation>Toda manhã, ontem em uma linha</translation>
    </message>
    <message>
      <source>You can turn these on later in Settings › Sources.</source>
      <translation>Você pode ativar isso depois em Ajustes › Fontes.</translation>
    </message>
    <message>
      <source>you fall asleep %@ earlier</source>
      <translation>você pega no sono %@ mais cedo</translation>
    </message>
    <message>
      <source>you fall asleep %@ later</source>
      <translation>você pega no sono %@ mais tarde</translation>
    </message>
    <message>
      <source>you sleep %@ less</source>
      <translation>você dorme %@ a menos</translation>
    </message>
    <message>
      <source>you sleep %@ more</source>
      <translation>você dorme %@ a mais</translation>
    </message>
    <message>
      <source>You slept %@ less than usual.</source>
      <translation>Você dormiu %@ a menos que de costume.</translation>
    </message>
    <message>
      <source>You slept %@ more than usual.</source>
      <translation>Você dormiu %@ a mais que de costume.</translation>
    </message>
    <message>
      <source>you spend %@ less on your iPhone</source>
      <translation>você passa %@ a menos no iPhone</translation>
    </message>
    <message>
      <source>you spend %@ more on your iPhone</source>
      <translation>você passa %@ a mais no iPhone</translation>
    </message>
    <message>
      <source>You were on screens %@ less than usual.</source>
      <translation>Você passou %@ a menos nas telas que de costume.</translation>
    </message>
    <message>
      <source>You were on screens %@ more than usual.</source>
      <translation>Você passou %@ a mais nas telas que de costume.</translation>
    </message>
    <message>
      <source>You're set. Your days since %@ are ready.</source>
      <translation>Tudo pronto. Seus dias desde %@ já estão aqui.</translation>
    </message>
    <message>
      <source>Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks show which sites the time went to.</source>
      <translation>Seus navegadores guardam o próprio histórico. O Velmora o lê uma vez, aqui neste computador, para que as semanas passadas mostrem para quais sites foi o tempo.</translation>
    </message>
    <message>
      <source>Your browsing before today</source>
      <translation>Sua navegação até hoje</translation>
    </message>
    <message>
      <source>Your Data</source>
      <translation>Seus dados</translation>
    </message>
    <message>
      <source>Your day starts here. Velmora fills this in as it goes, nothing to log.</source>
      <translation>Seu dia começa aqui. O Velmora vai preenchendo, sem você anotar nada.</translation>
    </message>
    <message>
      <source>Your earlier records are brought in.</source>
      <translation>Seus registros anteriores foram trazidos.</translation>
    </message>
    <message>
      <source>Your first day starts now</source>
      <translation>Seu primeiro dia começa agora</translation>
    </message>
    <message>
      <source>Your history in Timing</source>
      <translation>Seu histórico no Timing</translation>
    </message>
    <message>
      <source>Your iPhone and the last four weeks</source>
      <translation>Seu iPhone e as últimas quatro semanas</translation>
    </message>
    <message>
      <source>Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources.</source>
      <translation>O tempo nos apps do seu iPhone aparece aqui se você copiar o histórico de uso de um Mac para este computador. Escolha os dispositivos em Ajustes › Fontes.</translation>
    </message>
    <message>
      <source>Your last %d days</source>
      <translation>Seus últimos %d dias</translation>
    </message>
    <message>
      <source>Your records and settings stay as they are.</source>
      <translation>Seus registros e ajustes ficam como estão.</translation>
    </message>
    <message>
      <source>Your software sources offer no newer version.</source>
      <translation>Suas fontes de software não oferecem versão mais nova.</translation>
    </message>
    <message>
      <source>Your types and their hours</source>
      <translation>Seus tipos e seus horários</translation>
    </message>
    <message>
      <source>Your usual</source>
      <translation>Seu normal</translation>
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
      <translation>© Equipe do Velmora</translation>
    </message>
    <message>
      <source>打不开数据库</source>
      <translation>Não é possível abrir o banco de dados.</translation>
    </message>
  </context>
</TS>
