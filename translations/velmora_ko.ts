<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
  <context>
    <name>Velmora</name>
    <message>
      <source>%1$@ to %2$@</source>
      <translation>%1$@~%2$@</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ less than usual.</source>
      <translation>%1$@에 평소보다 %2$@ 덜 썼어요.</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ more than usual.</source>
      <translation>%1$@에 평소보다 %2$@ 더 썼어요.</translation>
    </message>
    <message>
      <source>%1$d more under a minute, %2$@ in all</source>
      <translation>1분 미만 %1$d개 더, 총 %2$@</translation>
    </message>
    <message>
      <source>%@ %@</source>
      <translation>%@ %@</translation>
    </message>
    <message>
      <source>%@ a day</source>
      <translation>하루 %@</translation>
    </message>
    <message>
      <source>%@ asleep</source>
      <translation>수면 %@</translation>
    </message>
    <message>
      <source>%@ in hidden apps</source>
      <translation>숨긴 앱 %@</translation>
    </message>
    <message>
      <source>%@ is hidden.</source>
      <translation>%@을(를) 숨겼습니다.</translation>
    </message>
    <message>
      <source>%@ is shown again.</source>
      <translation>%@을(를) 다시 표시해요.</translation>
    </message>
    <message>
      <source>%@ less</source>
      <translation>%@ 적음</translation>
    </message>
    <message>
      <source>%@ less than usual</source>
      <translation>평소보다 %@ 적음</translation>
    </message>
    <message>
      <source>%@ more</source>
      <translation>%@ 많음</translation>
    </message>
    <message>
      <source>%@ more than usual</source>
      <translation>평소보다 %@ 많음</translation>
    </message>
    <message>
      <source>%@ moving</source>
      <translation>운동 %@</translation>
    </message>
    <message>
      <source>%@ of %@ at the Mac</source>
      <translation>컴퓨터 사용 %2$@ 중 %1$@</translation>
    </message>
    <message>
      <source>%@ of waking hours</source>
      <translation>깨어 있는 시간의 %@</translation>
    </message>
    <message>
      <source>%@ off screen</source>
      <translation>화면 밖 %@</translation>
    </message>
    <message>
      <source>%@ on screens</source>
      <translation>화면 %@</translation>
    </message>
    <message>
      <source>%@ steps</source>
      <translation>%@걸음</translation>
    </message>
    <message>
      <source>%@, %@.</source>
      <translation>%@ %@.</translation>
    </message>
    <message>
      <source>%@: %@ less a day than %@</source>
      <translation>%1$@: %3$@보다 하루 %2$@ 감소</translation>
    </message>
    <message>
      <source>%@: %@ more a day than %@</source>
      <translation>%1$@: %3$@보다 하루 %2$@ 증가</translation>
    </message>
    <message>
      <source>%d apps</source>
      <translation>앱 %d개</translation>
    </message>
    <message>
      <source>%d apps on your other devices</source>
      <translation>다른 기기의 앱 %d개</translation>
    </message>
    <message>
      <source>%d days %@</source>
      <translation>%2$@ (%1$d일)</translation>
    </message>
    <message>
      <source>%d days with no screen records on this Mac are left out.</source>
      <translation>이 컴퓨터에 화면 기록이 없는 %d일은 제외했어요.</translation>
    </message>
    <message>
      <source>%d min</source>
      <translation>%d분</translation>
    </message>
    <message>
      <source>%d moments, point at the strip to see each one</source>
      <translation>순간 %d개, 띠를 가리키면 하나씩 볼 수 있어요</translation>
    </message>
    <message>
      <source>%d more</source>
      <translation>%d개 더</translation>
    </message>
    <message>
      <source>%d nights %@</source>
      <translation>%2$@ (%1$d일 밤)</translation>
    </message>
    <message>
      <source>%d results</source>
      <translation>결과 %d개</translation>
    </message>
    <message>
      <source>%d sites</source>
      <translation>사이트 %d개</translation>
    </message>
    <message>
      <source>%d sites, %d hours of past browser time, put back where they belong.</source>
      <translation>사이트 %d개, 지난 브라우저 사용 %d시간을 제자리에 넣었어요.</translation>
    </message>
    <message>
      <source>%d stretches</source>
      <translation>세션 %d개</translation>
    </message>
    <message>
      <source>%d switches</source>
      <translation>전환 %d회</translation>
    </message>
    <message>
      <source>%d%% of this time</source>
      <translation>이 기간의 %d%%</translation>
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
      <translation>%@ (1일)</translation>
    </message>
    <message>
      <source>1 day with no screen records on this Mac is left out.</source>
      <translation>이 컴퓨터에 화면 기록이 없는 1일은 제외했어요.</translation>
    </message>
    <message>
      <source>1 night %@</source>
      <translation>%@ (1일 밤)</translation>
    </message>
    <message>
      <source>&lt;1 min</source>
      <translation>1분 미만</translation>
    </message>
    <message>
      <source>A day much like your usual one.</source>
      <translation>평소와 비슷한 하루였어요.</translation>
    </message>
    <message>
      <source>A fall of sand is a day, its pile the total</source>
      <translation>모래 한 줄기가 하루, 쌓인 더미는 합계</translation>
    </message>
    <message>
      <source>A moon is a day, fuller with more screen time</source>
      <translation>달 하나가 하루, 화면 시간이 길수록 차올라요</translation>
    </message>
    <message>
      <source>A quiet day on this Mac.</source>
      <translation>이 컴퓨터에서는 조용한 하루였어요.</translation>
    </message>
    <message>
      <source>A ridge is a day</source>
      <translation>능선 하나가 하루</translation>
    </message>
    <message>
      <source>A ring is a day</source>
      <translation>나이테 하나가 하루</translation>
    </message>
    <message>
      <source>A usual day: %@.</source>
      <translation>평소 하루: %@.</translation>
    </message>
    <message>
      <source>A wave is a day</source>
      <translation>파도 하나가 하루</translation>
    </message>
    <message>
      <source>About %1$@ a day, mostly %2$@–%3$@</source>
      <translation>하루 약 %1$@, 주로 %2$@–%3$@</translation>
    </message>
    <message>
      <source>About %@ a day, spread through the day</source>
      <translation>하루 약 %@, 하루 종일 고르게</translation>
    </message>
    <message>
      <source>about the same</source>
      <translation>거의 같음</translation>
    </message>
    <message>
      <source>About Velmora</source>
      <translation>Velmora 정보</translation>
    </message>
    <message>
      <source>active</source>
      <translation>활동</translation>
    </message>
    <message>
      <source>Adult sites</source>
      <translation>성인 사이트</translation>
    </message>
    <message>
      <source>after 7 hours or more</source>
      <translation>7시간 이상 잔 다음 날</translation>
    </message>
    <message>
      <source>After nights under 6½ hours of sleep</source>
      <translation>6시간 반도 못 잔 다음 날에는</translation>
    </message>
    <message>
      <source>after short nights</source>
      <translation>적게 잔 다음 날</translation>
    </message>
    <message>
      <source>After three days of screens, Velmora starts comparing each day with your usual one.</source>
      <translation>기록이 3일 쌓이면 Velmora가 하루하루를 평소와 비교하기 시작해요.</translation>
    </message>
    <message>
      <source>AI</source>
      <translation>AI</translation>
    </message>
    <message>
      <source>AI and learning</source>
      <translation>AI 및 학습</translation>
    </message>
    <message>
      <source>Alipay</source>
      <translation>Alipay</translation>
    </message>
    <message>
      <source>Allow %@…</source>
      <translation>%@ 허용…</translation>
    </message>
    <message>
      <source>Allow Full Disk Access in Settings › Sources so Velmora can read your last four weeks, and patterns appear right away.</source>
      <translation>설정 › 소스에서 Mac의 사용 내역을 읽을 수 있게 하면 패턴이 바로 나타나요.</translation>
    </message>
    <message>
      <source>Allow Full Disk Access to see your other devices.</source>
      <translation>Mac의 사용 내역을 읽을 수 있게 하면 다른 기기가 표시돼요.</translation>
    </message>
    <message>
      <source>Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out.</source>
      <translation>Velmora가 맨 앞 탭의 주소를 읽도록 허용한 뒤 브라우저를 다시 여세요. 비공개 창은 기록하지 않아요.</translation>
    </message>
    <message>
      <source>Allow…</source>
      <translation>허용…</translation>
    </message>
    <message>
      <source>Almost there. Log out and back in, and recording starts.</source>
      <translation>거의 다 됐어요. 로그아웃했다가 다시 로그인하면 기록이 시작돼요.</translation>
    </message>
    <message>
      <source>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</source>
      <translation>거의 다 됐어요. %@ 앱을 종료했다가 다시 열면 Velmora가 어떤 사이트를 보고 있는지 알 수 있어요.</translation>
    </message>
    <message>
      <source>An arc is a day</source>
      <translation>궤적 하나가 하루</translation>
    </message>
    <message>
      <source>Anonymous usage statistics</source>
      <translation>익명 사용 통계</translation>
    </message>
    <message>
      <source>Another Mac is off at first: if you control it from this one, its time would count twice.</source>
      <translation>Mac은 처음에 꺼져 있어요. 이 컴퓨터에서 원격으로 쓰면 시간이 두 번 계산되기 때문이에요.</translation>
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
      <translation>시간당 앱 전환</translation>
    </message>
    <message>
      <source>Apple Pay</source>
      <translation>Apple Pay</translation>
    </message>
    <message>
      <source>Apps</source>
      <translation>앱</translation>
    </message>
    <message>
      <source>Apps and windows</source>
      <translation>앱 및 창</translation>
    </message>
    <message>
      <source>Apps show up here as you use this Mac.</source>
      <translation>이 컴퓨터를 쓰면 앱이 여기에 표시돼요.</translation>
    </message>
    <message>
      <source>Apps you use most</source>
      <translation>가장 많이 쓰는 앱</translation>
    </message>
    <message>
      <source>Apps, websites, pages and the sleep and heart data on this Mac go away and can't be brought back. Your settings stay. Data in Apple Health on your iPhone is not touched.</source>
      <translation>이 컴퓨터의 앱, 웹사이트, 페이지, 수면 및 심장 데이터가 삭제되며 되돌릴 수 없어요. 설정은 유지되지만, 직접 정한 유형 지정은 지워져요. iPhone의 Apple 건강 데이터는 그대로 남아요.</translation>
    </message>
    <message>
      <source>Asleep</source>
      <translation>수면</translation>
    </message>
    <message>
      <source>Asleep %@ earlier than in %@</source>
      <translation>%2$@보다 %1$@ 일찍 잠듦</translation>
    </message>
    <message>
      <source>Asleep %@ later than in %@</source>
      <translation>%2$@보다 %1$@ 늦게 잠듦</translation>
    </message>
    <message>
      <source>Asleep, a night</source>
      <translation>하룻밤 수면</translation>
    </message>
    <message>
      <source>at or above it</source>
      <translation>평소 이상</translation>
    </message>
    <message>
      <source>Away from screens</source>
      <translation>화면 밖</translation>
    </message>
    <message>
      <source>Away from screens %@ to %@.</source>
      <translation>%@부터 %@까지 화면을 보지 않았어요.</translation>
    </message>
    <message>
      <source>Back %1$d times, %2$@ to %3$@</source>
      <translation>%1$d회, %2$@~%3$@</translation>
    </message>
    <message>
      <source>Bilibili</source>
      <translation>Bilibili</translation>
    </message>
    <message>
      <source>Books</source>
      <translation>도서</translation>
    </message>
    <message>
      <source>Bring It In</source>
      <translation>가져오기</translation>
    </message>
    <message>
      <source>Brought in. Your days go back to %@.</source>
      <translation>가져왔어요. %@부터의 기록이 있어요.</translation>
    </message>
    <message>
      <source>Browsers</source>
      <translation>브라우저</translation>
    </message>
    <message>
      <source>Caixin</source>
      <translation>Caixin</translation>
    </message>
    <message>
      <source>Calendar</source>
      <translation>캘린더</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>카메라</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>취소</translation>
    </message>
    <message>
      <source>Change how your day looks</source>
      <translation>하루의 모습 바꾸기</translation>
    </message>
    <message>
      <source>Chat and life</source>
      <translation>채팅 및 생활</translation>
    </message>
    <message>
      <source>ChatGPT</source>
      <translation>ChatGPT</translation>
    </message>
    <message>
      <source>Check for Updates…</source>
      <translation>업데이트 확인…</translation>
    </message>
    <message>
      <source>Checking for updates…</source>
      <translation>업데이트 확인 중…</translation>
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
      <translation>클릭하면 모든 창과 페이지를 볼 수 있어요</translation>
    </message>
    <message>
      <source>clicks</source>
      <translation>클릭</translation>
    </message>
    <message>
      <source>Compared with your last 14 days</source>
      <translation>최근 14일 대비</translation>
    </message>
    <message>
      <source>Contact Us</source>
      <translation>문의하기</translation>
    </message>
    <message>
      <source>Continue</source>
      <translation>계속</translation>
    </message>
    <message>
      <source>Copied</source>
      <translation>복사됨</translation>
    </message>
    <message>
      <source>Copy Address</source>
      <translation>주소 복사</translation>
    </message>
    <message>
      <source>Copy the diagnostic ID</source>
      <translation>진단 ID 복사</translation>
    </message>
    <message>
      <source>Couldn't save: %@</source>
      <translation>저장하지 못했어요: %@</translation>
    </message>
    <message>
      <source>Counted by site in Websites</source>
      <translation>사이트별로 보기</translation>
    </message>
    <message>
      <source>Data folder</source>
      <translation>데이터 폴더</translation>
    </message>
    <message>
      <source>Dating sites</source>
      <translation>데이트 사이트</translation>
    </message>
    <message>
      <source>Day</source>
      <translation>일</translation>
    </message>
    <message>
      <source>Day %1$d of %2$@</source>
      <translation>%2$@년의 %1$d번째 날</translation>
    </message>
    <message>
      <source>Days</source>
      <translation>날짜</translation>
    </message>
    <message>
      <source>Days recorded</source>
      <translation>기록된 날</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>삭제</translation>
    </message>
    <message>
      <source>Delete All Data</source>
      <translation>모든 데이터 삭제</translation>
    </message>
    <message>
      <source>Delete All Data…</source>
      <translation>모든 데이터 삭제…</translation>
    </message>
    <message>
      <source>Delete everything Velmora has recorded?</source>
      <translation>Velmora가 기록한 모든 것을 삭제할까요?</translation>
    </message>
    <message>
      <source>Desert</source>
      <translation>사막</translation>
    </message>
    <message>
      <source>Details to Keep</source>
      <translation>보관할 세부 정보</translation>
    </message>
    <message>
      <source>Devices</source>
      <translation>기기</translation>
    </message>
    <message>
      <source>Diagnostic ID</source>
      <translation>진단 ID</translation>
    </message>
    <message>
      <source>DiDi</source>
      <translation>DiDi</translation>
    </message>
    <message>
      <source>done by then</source>
      <translation>그 전에 끝냄</translation>
    </message>
    <message>
      <source>Douyin</source>
      <translation>Douyin</translation>
    </message>
    <message>
      <source>Drag across to look at part of it</source>
      <translation>드래그해서 일부만 보기</translation>
    </message>
    <message>
      <source>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this Mac.</source>
      <translation>하루의 모양, 합계, 한 문장이 Wi-Fi로 iPhone의 Velmora에 직접 전송돼요. 앱과 웹사이트 이름은 켰을 때만 보내요. 창 제목과 웹 주소는 이 컴퓨터를 떠나지 않아요.</translation>
    </message>
    <message>
      <source>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</source>
      <translation>모두 나의 두 종류의 날을 비교한 결과예요. 조언이 아니라 기록이 말해 주는 그대로예요.</translation>
    </message>
    <message>
      <source>Each time you sit down at this Mac for five minutes or more shows up here.</source>
      <translation>이 컴퓨터를 5분 이상 쓸 때마다 여기에 표시돼요.</translation>
    </message>
    <message>
      <source>Edge</source>
      <translation>Edge</translation>
    </message>
    <message>
      <source>Everyday services</source>
      <translation>생활 서비스</translation>
    </message>
    <message>
      <source>Everything stays on this Mac.</source>
      <translation>모든 것은 이 컴퓨터에만 남아요.</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>내보내기</translation>
    </message>
    <message>
      <source>Export as CSV…</source>
      <translation>CSV로 내보내기…</translation>
    </message>
    <message>
      <source>Finish Setting Up…</source>
      <translation>설정 마치기…</translation>
    </message>
    <message>
      <source>First seen</source>
      <translation>처음 사용</translation>
    </message>
    <message>
      <source>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</source>
      <translation>이 사이트들은 직접 정한 이름으로 머문 시간만 기록하고 주소와 페이지 제목은 남기지 않아요. 종류를 켜면 이미 기록된 내용도 바뀌어요. 해제는 이후 방문에만 적용돼요.</translation>
    </message>
    <message>
      <source>Forest</source>
      <translation>숲</translation>
    </message>
    <message>
      <source>from first to last</source>
      <translation>처음부터 끝까지</translation>
    </message>
    <message>
      <source>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</source>
      <translation>이제부터 이 사이트는 주소와 페이지 제목 없이 직접 정한 이름으로 기록돼요. 이미 기록된 내용도 바뀌며 되돌릴 수 없어요.</translation>
    </message>
    <message>
      <source>Gambling and betting sites</source>
      <translation>도박 및 베팅 사이트</translation>
    </message>
    <message>
      <source>Games and fun</source>
      <translation>게임 및 오락</translation>
    </message>
    <message>
      <source>General</source>
      <translation>일반</translation>
    </message>
    <message>
      <source>Get the iPhone App</source>
      <translation>iPhone 앱 받기</translation>
    </message>
    <message>
      <source>Give your account permission to read %@ and everything in it.</source>
      <translation>내 계정에 %@ 폴더와 그 안의 모든 항목을 읽을 권한을 주세요.</translation>
    </message>
    <message>
      <source>Gmail</source>
      <translation>Gmail</translation>
    </message>
    <message>
      <source>Health</source>
      <translation>건강</translation>
    </message>
    <message>
      <source>Hidden</source>
      <translation>숨김</translation>
    </message>
    <message>
      <source>Hidden Apps</source>
      <translation>숨긴 앱</translation>
    </message>
    <message>
      <source>Hidden Websites</source>
      <translation>숨긴 웹사이트</translation>
    </message>
    <message>
      <source>Hide</source>
      <translation>숨기기</translation>
    </message>
    <message>
      <source>Hide a website</source>
      <translation>웹사이트 숨기기</translation>
    </message>
    <message>
      <source>Hide an App…</source>
      <translation>앱 숨기기…</translation>
    </message>
    <message>
      <source>Hide This App</source>
      <translation>이 앱 숨기기</translation>
    </message>
    <message>
      <source>Hide This Site</source>
      <translation>이 사이트 숨기기</translation>
    </message>
    <message>
      <source>How last week's time by type compared with the week before.</source>
      <translation>지난주의 유형별 시간을 그 전주와 비교해요.</translation>
    </message>
    <message>
      <source>HRV</source>
      <translation>HRV</translation>
    </message>
    <message>
      <source>In these %1$d days, you were on screens most around %2$@.</source>
      <translation>이 %1$d일 동안 %2$@쯤 화면을 가장 많이 봤어요.</translation>
    </message>
    <message>
      <source>Include top apps and websites</source>
      <translation>자주 쓰는 앱과 웹사이트 포함</translation>
    </message>
    <message>
      <source>Instagram</source>
      <translation>Instagram</translation>
    </message>
    <message>
      <source>Install and Reopen</source>
      <translation>설치 후 다시 열기</translation>
    </message>
    <message>
      <source>Installing Velmora %@…</source>
      <translation>Velmora %@ 설치 중…</translation>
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
      <translation>관리자 권한이 필요해요.</translation>
    </message>
    <message>
      <source>Keep only the time on %@?</source>
      <translation>%@의 시간만 기록할까요?</translation>
    </message>
    <message>
      <source>Keep Time Only</source>
      <translation>시간만 기록</translation>
    </message>
    <message>
      <source>Keep Time Only…</source>
      <translation>시간만 기록…</translation>
    </message>
    <message>
      <source>Keep Velmora up to date</source>
      <translation>Velmora 자동 업데이트</translation>
    </message>
    <message>
      <source>Kept on this Mac only</source>
      <translation>이 컴퓨터에만 보관돼요</translation>
    </message>
    <message>
      <source>keystrokes</source>
      <translation>키 입력</translation>
    </message>
    <message>
      <source>Kindle</source>
      <translation>Kindle</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>언어</translation>
    </message>
    <message>
      <source>Lark</source>
      <translation>Lark</translation>
    </message>
    <message>
      <source>Last screen at %@.</source>
      <translation>%@에 마지막으로 화면을 봤어요.</translation>
    </message>
    <message>
      <source>Last seen</source>
      <translation>마지막 사용</translation>
    </message>
    <message>
      <source>Last seen %@</source>
      <translation>마지막 확인: %@</translation>
    </message>
    <message>
      <source>Last week</source>
      <translation>지난주</translation>
    </message>
    <message>
      <source>Last week in a few lines, each Monday</source>
      <translation>매주 월요일, 지난주를 몇 줄로</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ less than the week before.</source>
      <translation>지난주 화면 시간은 %1$@, 그 전주보다 %2$@ 줄었어요.</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ more than the week before.</source>
      <translation>지난주 화면 시간은 %1$@, 그 전주보다 %2$@ 늘었어요.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens, about the same as the week before.</source>
      <translation>지난주 화면 시간은 %@, 그 전주와 비슷해요.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens.</source>
      <translation>지난주 화면 시간: %@.</translation>
    </message>
    <message>
      <source>Later</source>
      <translation>나중에</translation>
    </message>
    <message>
      <source>Learning</source>
      <translation>학습</translation>
    </message>
    <message>
      <source>Look</source>
      <translation>테마</translation>
    </message>
    <message>
      <source>Mac</source>
      <translation>컴퓨터</translation>
    </message>
    <message>
      <source>macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full Disk Access to read them.</source>
      <translation>Mac에서 가져온 사용 내역에는 Mac과 iPhone에서 연 앱이 남아 있어요. 이 폴더를 읽을 권한이 필요해요.</translation>
    </message>
    <message>
      <source>Mail</source>
      <translation>Mail</translation>
    </message>
    <message>
      <source>Mail and chat</source>
      <translation>메일 및 채팅</translation>
    </message>
    <message>
      <source>Maps</source>
      <translation>지도</translation>
    </message>
    <message>
      <source>Meituan</source>
      <translation>Meituan</translation>
    </message>
    <message>
      <source>Menu</source>
      <translation>메뉴</translation>
    </message>
    <message>
      <source>Messages</source>
      <translation>메시지</translation>
    </message>
    <message>
      <source>midnight</source>
      <translation>자정</translation>
    </message>
    <message>
      <source>Money</source>
      <translation>금융</translation>
    </message>
    <message>
      <source>Month</source>
      <translation>월</translation>
    </message>
    <message>
      <source>Moon</source>
      <translation>달</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.</source>
      <translation>%1$@(%2$d%%)에 가장 많이 썼고, 그다음은 %3$@에 하루 약 %4$@ 썼어요.</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%).</source>
      <translation>%1$@(%2$d%%)에 가장 많이 썼어요.</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</source>
      <translation>화면 시간은 %1$@(%2$@)에 가장 많이, 그다음은 %3$@(%4$@)에 썼어요.</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@).</source>
      <translation>화면 시간은 %1$@(%2$@)에 가장 많이 썼어요.</translation>
    </message>
    <message>
      <source>Most of your long making stretches happen between %@ and %@.</source>
      <translation>오래 집중해서 작업하는 시간은 주로 %@부터 %@ 사이예요.</translation>
    </message>
    <message>
      <source>Mountain</source>
      <translation>산</translation>
    </message>
    <message>
      <source>Moved most: %@.</source>
      <translation>가장 큰 변화: %@.</translation>
    </message>
    <message>
      <source>Moving</source>
      <translation>운동</translation>
    </message>
    <message>
      <source>Music</source>
      <translation>음악</translation>
    </message>
    <message>
      <source>My sites</source>
      <translation>내 사이트</translation>
    </message>
    <message>
      <source>Name to show, like Break</source>
      <translation>표시할 이름(예: 휴식)</translation>
    </message>
    <message>
      <source>Netflix</source>
      <translation>Netflix</translation>
    </message>
    <message>
      <source>never</source>
      <translation>없음</translation>
    </message>
    <message>
      <source>New versions download in the background and install while you are away from your Mac.</source>
      <translation>새 버전은 백그라운드에서 내려받고, 자리를 비운 사이에 설치돼요. 암호가 필요하면 Velmora 메뉴에서 설치할 수 있어요.</translation>
    </message>
    <message>
      <source>News</source>
      <translation>뉴스</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>다음</translation>
    </message>
    <message>
      <source>Next Month</source>
      <translation>다음 달</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ less.</source>
      <translation>잠들기 전 30분 안에 화면을 본 밤에는 %@ 덜 자요.</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ more.</source>
      <translation>잠들기 전 30분 안에 화면을 본 밤에는 %@ 더 자요.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ less.</source>
      <translation>%@ 이후에도 화면을 본 밤에는 %@ 덜 자요.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ more.</source>
      <translation>%@ 이후에도 화면을 본 밤에는 %@ 더 자요.</translation>
    </message>
    <message>
      <source>No other apps are open</source>
      <translation>열려 있는 다른 앱이 없어요</translation>
    </message>
    <message>
      <source>No other devices</source>
      <translation>다른 기기 없음</translation>
    </message>
    <message>
      <source>No other devices yet. Devices signed in to the same Apple Account show up here.</source>
      <translation>아직 다른 기기가 없어요. Mac의 사용 내역을 이 컴퓨터로 가져오면 여기에 표시돼요.</translation>
    </message>
    <message>
      <source>No patterns yet</source>
      <translation>아직 패턴이 없어요</translation>
    </message>
    <message>
      <source>No results</source>
      <translation>결과 없음</translation>
    </message>
    <message>
      <source>No stretches this day</source>
      <translation>이날은 세션이 없어요</translation>
    </message>
    <message>
      <source>No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.</source>
      <translation>지원되는 브라우저가 없어요. Chrome, Chromium, Edge, Brave, Vivaldi를 지원해요.</translation>
    </message>
    <message>
      <source>No websites yet</source>
      <translation>아직 웹사이트가 없어요</translation>
    </message>
    <message>
      <source>None yet. Right-click a site in Websites and choose Keep Time Only.</source>
      <translation>아직 없어요. 웹사이트 탭에서 사이트를 오른쪽 클릭하고 ‘시간만 기록’을 선택하세요.</translation>
    </message>
    <message>
      <source>noon</source>
      <translation>정오</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>메모</translation>
    </message>
    <message>
      <source>Nothing recorded</source>
      <translation>기록 없음</translation>
    </message>
    <message>
      <source>Nothing recorded this day.</source>
      <translation>이날은 기록이 없어요.</translation>
    </message>
    <message>
      <source>Nothing this month yet</source>
      <translation>이달에는 아직 기록이 없어요</translation>
    </message>
    <message>
      <source>Nothing was deleted</source>
      <translation>아무것도 삭제되지 않았어요</translation>
    </message>
    <message>
      <source>Off screen</source>
      <translation>화면 밖 시간</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>확인</translation>
    </message>
    <message>
      <source>On</source>
      <translation>켜짐</translation>
    </message>
    <message>
      <source>On %1$d of %2$d days, about %3$@ a day</source>
      <translation>%2$d일 중 %1$d일, 하루 약 %3$@</translation>
    </message>
    <message>
      <source>On a screen now.</source>
      <translation>지금 화면을 보고 있어요.</translation>
    </message>
    <message>
      <source>on a screen past %@</source>
      <translation>%@ 이후에도 화면 사용</translation>
    </message>
    <message>
      <source>On days with more than %@ on your iPhone</source>
      <translation>iPhone을 %@ 넘게 쓴 날에는</translation>
    </message>
    <message>
      <source>On days you walk more than %@ steps</source>
      <translation>%@걸음 넘게 걸은 날에는</translation>
    </message>
    <message>
      <source>On days you work out</source>
      <translation>운동한 날에는</translation>
    </message>
    <message>
      <source>On mornings your HRV is below your usual %d ms</source>
      <translation>아침 HRV가 평소 수치인 %dms보다 낮은 날에는</translation>
    </message>
    <message>
      <source>On screens</source>
      <translation>화면 시간</translation>
    </message>
    <message>
      <source>On screens in %d stretches, %@ in all.</source>
      <translation>화면은 %d번에 걸쳐 총 %@ 봤어요.</translation>
    </message>
    <message>
      <source>On screens in one long stretch, %@ in all.</source>
      <translation>화면은 한 번에 이어서 총 %@ 봤어요.</translation>
    </message>
    <message>
      <source>on screens since %@</source>
      <translation>%@ 이후 화면 시간</translation>
    </message>
    <message>
      <source>On screens, a day</source>
      <translation>하루 화면 시간</translation>
    </message>
    <message>
      <source>On the Mac</source>
      <translation>컴퓨터</translation>
    </message>
    <message>
      <source>One mark is a day</source>
      <translation>눈금 하나가 하루</translation>
    </message>
    <message>
      <source>Open Page</source>
      <translation>페이지 열기</translation>
    </message>
    <message>
      <source>Open Settings…</source>
      <translation>접근 문제 해결…</translation>
    </message>
    <message>
      <source>Open Tracking Settings…</source>
      <translation>기록 설정 열기…</translation>
    </message>
    <message>
      <source>Open Velmora</source>
      <translation>Velmora 열기</translation>
    </message>
    <message>
      <source>Open Velmora when you log in</source>
      <translation>로그인할 때 Velmora 열기</translation>
    </message>
    <message>
      <source>Open Velmora…</source>
      <translation>Velmora 열기…</translation>
    </message>
    <message>
      <source>Open Website</source>
      <translation>웹사이트 열기</translation>
    </message>
    <message>
      <source>Open your browser to finish.</source>
      <translation>브라우저를 열면 완료돼요.</translation>
    </message>
    <message>
      <source>Opens a menu.</source>
      <translation>메뉴를 열어요.</translation>
    </message>
    <message>
      <source>Optional</source>
      <translation>선택 사항</translation>
    </message>
    <message>
      <source>Other Devices</source>
      <translation>다른 기기</translation>
    </message>
    <message>
      <source>Other Mac</source>
      <translation>Mac</translation>
    </message>
    <message>
      <source>Out moving at %@.</source>
      <translation>%@에 운동했어요.</translation>
    </message>
    <message>
      <source>Overview</source>
      <translation>개요</translation>
    </message>
    <message>
      <source>Page titles and addresses</source>
      <translation>페이지 제목 및 주소</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>페이지</translation>
    </message>
    <message>
      <source>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</source>
      <translation>숨긴 사이트와 그 하위 도메인의 페이지는 브라우저 사용 시간으로만 기록돼요.</translation>
    </message>
    <message>
      <source>Pattern</source>
      <translation>패턴</translation>
    </message>
    <message>
      <source>Patterns</source>
      <translation>패턴</translation>
    </message>
    <message>
      <source>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</source>
      <translation>화면과 수면 기록이 %d일 쌓이면 패턴이 나타나요. 평소처럼 지내기만 하면 돼요.</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>일시 정지</translation>
    </message>
    <message>
      <source>Pause 1 Hour</source>
      <translation>1시간 정지</translation>
    </message>
    <message>
      <source>Pause for 1 Hour</source>
      <translation>1시간 동안 일시 정지</translation>
    </message>
    <message>
      <source>Pause Recording</source>
      <translation>기록 일시 정지</translation>
    </message>
    <message>
      <source>Pause Until Tomorrow</source>
      <translation>내일까지 일시 정지</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>일시 정지됨</translation>
    </message>
    <message>
      <source>Paused until %@</source>
      <translation>%@까지 일시 정지됨</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>전화</translation>
    </message>
    <message>
      <source>Phone call</source>
      <translation>통화</translation>
    </message>
    <message>
      <source>Photos</source>
      <translation>사진</translation>
    </message>
    <message>
      <source>Pick how your day looks</source>
      <translation>하루의 모습을 골라 보세요</translation>
    </message>
    <message>
      <source>Podcasts</source>
      <translation>팟캐스트</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>이전</translation>
    </message>
    <message>
      <source>Previous Month</source>
      <translation>이전 달</translation>
    </message>
    <message>
      <source>Privacy</source>
      <translation>개인정보</translation>
    </message>
    <message>
      <source>Privacy Policy</source>
      <translation>개인정보 처리방침</translation>
    </message>
    <message>
      <source>Private browsing</source>
      <translation>비공개 브라우징</translation>
    </message>
    <message>
      <source>Putting your days together…</source>
      <translation>지난 날들을 정리하는 중…</translation>
    </message>
    <message>
      <source>QQ</source>
      <translation>QQ</translation>
    </message>
    <message>
      <source>Quit Velmora</source>
      <translation>Velmora 종료</translation>
    </message>
    <message>
      <source>Range</source>
      <translation>기간</translation>
    </message>
    <message>
      <source>Read your browsers' history. Nothing from before Velmora needed it.</source>
      <translation>브라우저 방문 기록을 읽었어요. Velmora 이전 시간에는 채울 것이 없었어요.</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>읽기</translation>
    </message>
    <message>
      <source>Reading…</source>
      <translation>읽는 중…</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>기록 중</translation>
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
      <translation>지금 다시 열기</translation>
    </message>
    <message>
      <source>Resting HR</source>
      <translation>안정 시 심박수</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>재개</translation>
    </message>
    <message>
      <source>Resume Recording</source>
      <translation>기록 재개</translation>
    </message>
    <message>
      <source>Safari</source>
      <translation>Safari</translation>
    </message>
    <message>
      <source>Safari's history needs Full Disk Access.</source>
      <translation>Safari 방문 기록은 읽지 못했어요.</translation>
    </message>
    <message>
      <source>Same as macOS</source>
      <translation>시스템과 동일</translation>
    </message>
    <message>
      <source>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</source>
      <translation>같은 날, 같은 숫자를 여섯 가지로 그려요. 설정에서 언제든 바꿀 수 있어요.</translation>
    </message>
    <message>
      <source>Saved %@ records.</source>
      <translation>기록 %@개를 저장했어요.</translation>
    </message>
    <message>
      <source>Screens %@</source>
      <translation>화면 %@</translation>
    </message>
    <message>
      <source>screens take up %d percentage points less of your waking time</source>
      <translation>깨어 있는 시간 중 화면 비중이 %d%%p 낮아요</translation>
    </message>
    <message>
      <source>screens take up %d percentage points more of your waking time</source>
      <translation>깨어 있는 시간 중 화면 비중이 %d%%p 높아요</translation>
    </message>
    <message>
      <source>Sea</source>
      <translation>바다</translation>
    </message>
    <message>
      <source>Search</source>
      <translation>검색</translation>
    </message>
    <message>
      <source>Search and lookup</source>
      <translation>검색 및 조회</translation>
    </message>
    <message>
      <source>Search cleared</source>
      <translation>검색을 지웠어요</translation>
    </message>
    <message>
      <source>Search sites and pages</source>
      <translation>사이트 및 페이지 검색</translation>
    </message>
    <message>
      <source>Select a row to see when it happened, its pages, and what to do with it.</source>
      <translation>행을 선택하면 사용 시각, 페이지, 할 수 있는 작업이 표시돼요.</translation>
    </message>
    <message>
      <source>Send Feedback…</source>
      <translation>의견 보내기…</translation>
    </message>
    <message>
      <source>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</source>
      <translation>임의의 설치 ID, Velmora에서 연 부분, 동기화 성공 여부를 보내요. 창 제목, 웹 주소, 앱 이름, 수면이나 심장 수치는 절대 보내지 않아요.</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>설정</translation>
    </message>
    <message>
      <source>Settings…</source>
      <translation>설정…</translation>
    </message>
    <message>
      <source>Shopping</source>
      <translation>쇼핑</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>표시</translation>
    </message>
    <message>
      <source>Show %@ again</source>
      <translation>%@ 다시 표시</translation>
    </message>
    <message>
      <source>Show All</source>
      <translation>모두 보기</translation>
    </message>
    <message>
      <source>Show Data Folder</source>
      <translation>데이터 폴더 보기</translation>
    </message>
    <message>
      <source>Show in Finder</source>
      <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
      <source>Show my days in Velmora on iPhone</source>
      <translation>iPhone의 Velmora에 내 하루 표시</translation>
    </message>
    <message>
      <source>Show these as</source>
      <translation>표시 이름</translation>
    </message>
    <message>
      <source>Sites you visit most</source>
      <translation>가장 많이 방문하는 사이트</translation>
    </message>
    <message>
      <source>Sleep %@</source>
      <translation>수면 %@</translation>
    </message>
    <message>
      <source>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</source>
      <translation>수면과 심장 데이터를 받고 있어요. iPhone의 Velmora를 업데이트하면 걸음 수와 운동도 추가돼요.</translation>
    </message>
    <message>
      <source>Sleep and heart data come from Apple Health, sent straight from your iPhone.</source>
      <translation>수면과 심장 데이터는 Apple 건강에서 가져오며 iPhone에서 직접 전송돼요.</translation>
    </message>
    <message>
      <source>Sleep, heart and movement</source>
      <translation>수면, 심장, 운동</translation>
    </message>
    <message>
      <source>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them straight to this Mac over your Wi-Fi.</source>
      <translation>Apple 건강에 있는 1년 치 수면, 심박수, 걸음 수, 운동. iPhone의 Velmora가 Wi-Fi로 이 컴퓨터에 직접 보내요.</translation>
    </message>
    <message>
      <source>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</source>
      <translation>수면, 화면, 그 사이의 시간까지 알아서 기록해요. 적을 것도, 태그할 것도 없어요.</translation>
    </message>
    <message>
      <source>So far, a usual day: %@.</source>
      <translation>지금까지의 평소 하루: %@.</translation>
    </message>
    <message>
      <source>Social</source>
      <translation>소셜</translation>
    </message>
    <message>
      <source>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</source>
      <translation>아직 분류되지 않은 사이트와 앱이 있어요. 목록에서 오른쪽 클릭해 유형을 정하세요.</translation>
    </message>
    <message>
      <source>Sort…</source>
      <translation>분류…</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>소스</translation>
    </message>
    <message>
      <source>Spotify</source>
      <translation>Spotify</translation>
    </message>
    <message>
      <source>Stars</source>
      <translation>별</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>걸음 수</translation>
    </message>
    <message>
      <source>Still on a screen at midnight.</source>
      <translation>자정에도 화면을 보고 있었어요.</translation>
    </message>
    <message>
      <source>Stop</source>
      <translation>해제</translation>
    </message>
    <message>
      <source>Stop naming %@</source>
      <translation>%@ 시간만 기록 해제</translation>
    </message>
    <message>
      <source>Stretches</source>
      <translation>세션</translation>
    </message>
    <message>
      <source>switches an hour</source>
      <translation>시간당 전환</translation>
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
      <translation>실패했어요. 바뀐 것은 없어요.</translation>
    </message>
    <message>
      <source>The app is hidden.</source>
      <translation>앱을 숨겼습니다.</translation>
    </message>
    <message>
      <source>The change couldn't be saved</source>
      <translation>변경 사항을 저장하지 못했어요</translation>
    </message>
    <message>
      <source>The file belongs to another program.</source>
      <translation>다른 프로그램의 파일이에요.</translation>
    </message>
    <message>
      <source>The login item couldn't be changed</source>
      <translation>로그인 항목을 변경하지 못했어요</translation>
    </message>
    <message>
      <source>The look changes the main window, the menu bar and the Dock icon here, and Velmora on your iPhone.</source>
      <translation>테마는 메인 창과 창 아이콘, 트레이 아이콘, 그리고 iPhone의 Velmora에 적용돼요.</translation>
    </message>
    <message>
      <source>The records could not be read.</source>
      <translation>기록을 읽지 못했어요.</translation>
    </message>
    <message>
      <source>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</source>
      <translation>9시에서 12시 사이에 한 번, 어제의 모습을 한 문장으로 알려요. 그게 전부예요.</translation>
    </message>
    <message>
      <source>The tick is your usual</source>
      <translation>눈금은 평소 수준</translation>
    </message>
    <message>
      <source>This copy wasn't installed as a package. Update it the way you installed it.</source>
      <translation>패키지로 설치되지 않은 사본이에요. 설치했던 방법으로 업데이트하세요.</translation>
    </message>
    <message>
      <source>This day</source>
      <translation>이날</translation>
    </message>
    <message>
      <source>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</source>
      <translation>이 데스크톱은 어떤 창이 맨 앞에 있는지 다른 앱에 알려 주지 않아요. GNOME, KDE Plasma, Sway, X11 데스크톱에서는 가능해요.</translation>
    </message>
    <message>
      <source>This Mac</source>
      <translation>이 컴퓨터</translation>
    </message>
    <message>
      <source>This month</source>
      <translation>이달</translation>
    </message>
    <message>
      <source>This month by type</source>
      <translation>이달의 유형별 시간</translation>
    </message>
    <message>
      <source>This month fills in as your days go by.</source>
      <translation>하루하루 지나면서 채워져요.</translation>
    </message>
    <message>
      <source>This week</source>
      <translation>이 주</translation>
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
      <translation>산빛으로 보는 시간. 하루에 능선 하나.</translation>
    </message>
    <message>
      <source>Time by the hourglass. A fall of sand for every day.</source>
      <translation>모래시계로 보는 시간. 하루에 모래 한 줄기.</translation>
    </message>
    <message>
      <source>Time by the phases. A moon for every day.</source>
      <translation>차고 기우는 달로 보는 시간. 하루에 달 하나.</translation>
    </message>
    <message>
      <source>Time by the tides. A wave for every day.</source>
      <translation>물때로 보는 시간. 하루에 파도 하나.</translation>
    </message>
    <message>
      <source>Time by the turning sky. An arc for every day.</source>
      <translation>도는 하늘로 보는 시간. 하루에 궤적 하나.</translation>
    </message>
    <message>
      <source>Time by tree rings. A ring for every day.</source>
      <translation>나이테로 보는 시간. 하루에 테 하나.</translation>
    </message>
    <message>
      <source>Time by type</source>
      <translation>유형별 시간</translation>
    </message>
    <message>
      <source>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</source>
      <translation>숨긴 앱의 시간도 ‘숨김’으로 화면 시간에 포함돼요. 앱 이름, 창, 페이지는 남지 않아요.</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points less of your waking time</source>
      <translation>깨어 있는 시간 중 화면 밖 비중이 %d%%p 낮아요</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points more of your waking time</source>
      <translation>깨어 있는 시간 중 화면 밖 비중이 %d%%p 높아요</translation>
    </message>
    <message>
      <source>Time Only</source>
      <translation>시간만 기록</translation>
    </message>
    <message>
      <source>Times back</source>
      <translation>다시 연 횟수</translation>
    </message>
    <message>
      <source>Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on this Mac, so your months and patterns start with months instead of days.</source>
      <translation>Timing에는 Mac에서 쓴 앱의 기록이 있어요. 이 컴퓨터에서 한 번만 읽으면 월 보기와 패턴을 몇 달 치 기록으로 시작할 수 있어요.</translation>
    </message>
    <message>
      <source>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</source>
      <translation>다른 기기의 앱 이름과 아이콘을 보여 주기 위해 Apple의 공개 App Store 디렉터리에서 앱 ID를 조회해요. 사용자에 관한 정보는 보내지 않아요.</translation>
    </message>
    <message>
      <source>Today</source>
      <translation>오늘</translation>
    </message>
    <message>
      <source>today</source>
      <translation>오늘</translation>
    </message>
    <message>
      <source>Today: %@</source>
      <translation>오늘: %@</translation>
    </message>
    <message>
      <source>Tracking</source>
      <translation>기록</translation>
    </message>
    <message>
      <source>Try again later.</source>
      <translation>나중에 다시 시도하세요.</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>유형</translation>
    </message>
    <message>
      <source>Type, %@</source>
      <translation>유형, %@</translation>
    </message>
    <message>
      <source>Unbroken at the Mac</source>
      <translation>컴퓨터 몰입 시간</translation>
    </message>
    <message>
      <source>Unbroken: 45 minutes or more with few app switches</source>
      <translation>몰입: 앱 전환이 거의 없는 45분 이상</translation>
    </message>
    <message>
      <source>Uncategorized</source>
      <translation>미분류</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>알 수 없음</translation>
    </message>
    <message>
      <source>Unnamed site</source>
      <translation>이름 없는 사이트</translation>
    </message>
    <message>
      <source>Until %@</source>
      <translation>%@까지</translation>
    </message>
    <message>
      <source>Until Tomorrow</source>
      <translation>내일까지</translation>
    </message>
    <message>
      <source>Up at %@.</source>
      <translation>%@에 일어났어요.</translation>
    </message>
    <message>
      <source>Update to %@ and Reopen</source>
      <translation>%@ 버전으로 업데이트 후 다시 열기</translation>
    </message>
    <message>
      <source>Updates arrive through PackageKit, free software under the GNU GPL.</source>
      <translation>업데이트는 GNU GPL 자유 소프트웨어인 PackageKit을 통해 받아요.</translation>
    </message>
    <message>
      <source>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</source>
      <translation>업데이트는 PackageKit으로 받는데 이 시스템에는 없어요. 패키지 관리자를 사용하세요.</translation>
    </message>
    <message>
      <source>Usually asleep by %@.</source>
      <translation>보통 %@에는 잠들어요.</translation>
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
      <translation>Velmora %@ 버전을 사용할 수 있어요</translation>
    </message>
    <message>
      <source>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</source>
      <translation>Velmora는 데스크톱의 접근성 서비스로 브라우저에 묻는데, 이 서비스가 실행 중이 아니에요. at-spi2-core를 설치하고 다시 로그인하세요.</translation>
    </message>
    <message>
      <source>Velmora can't be updated</source>
      <translation>Velmora를 업데이트할 수 없어요</translation>
    </message>
    <message>
      <source>Velmora can't open its records</source>
      <translation>Velmora가 기록을 열 수 없어요</translation>
    </message>
    <message>
      <source>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</source>
      <translation>자동 시작 폴더에 항목을 쓸 수 없어서 아무것도 바뀌지 않았어요. 그 폴더에 쓸 수 있는지 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
      <source>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</source>
      <translation>기록에 쓸 수 없어서 아무것도 바뀌지 않았어요. 디스크 공간을 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
      <source>Velmora found no earlier records on this Mac, so it starts from today. Come back this evening: your day will already have a shape.</source>
      <translation>이 컴퓨터에 이전 기록이 없어서 오늘부터 시작해요. 저녁에 다시 와 보세요. 하루가 벌써 모양을 갖추고 있을 거예요.</translation>
    </message>
    <message>
      <source>Velmora found your last %d days</source>
      <translation>최근 %d일의 기록을 찾았어요</translation>
    </message>
    <message>
      <source>Velmora is up to date</source>
      <translation>Velmora가 최신 버전이에요</translation>
    </message>
    <message>
      <source>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</source>
      <translation>Velmora에는 작은 GNOME 확장이 필요한데, 모든 확장이 꺼져 있어요. ‘확장’ 앱에서 켠 다음 다시 시도해 주세요.</translation>
    </message>
    <message>
      <source>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</source>
      <translation>Velmora는 맨 앞 탭의 주소를 읽어 어떤 사이트와 페이지에 시간을 썼는지 보여 줘요. 비공개 창과 시크릿 창은 기록하지 않아요. Firefox는 읽을 수 없어요.</translation>
    </message>
    <message>
      <source>Velmora Settings</source>
      <translation>Velmora 설정</translation>
    </message>
    <message>
      <source>Velmora switches language when it opens again.</source>
      <translation>Velmora를 다시 열면 언어가 바뀌어요.</translation>
    </message>
    <message>
      <source>Version %@ (%@)</source>
      <translation>버전 %@(%@)</translation>
    </message>
    <message>
      <source>Video and music</source>
      <translation>동영상 및 음악</translation>
    </message>
    <message>
      <source>vs. the month before</source>
      <translation>전월 대비</translation>
    </message>
    <message>
      <source>vs. the week before</source>
      <translation>전주 대비</translation>
    </message>
    <message>
      <source>vs. your last 7 days</source>
      <translation>최근 7일 대비</translation>
    </message>
    <message>
      <source>Watch</source>
      <translation>Watch</translation>
    </message>
    <message>
      <source>Website</source>
      <translation>웹사이트</translation>
    </message>
    <message>
      <source>Websites</source>
      <translation>웹사이트</translation>
    </message>
    <message>
      <source>Websites and pages</source>
      <translation>웹사이트 및 페이지</translation>
    </message>
    <message>
      <source>WeChat</source>
      <translation>WeChat</translation>
    </message>
    <message>
      <source>Week</source>
      <translation>주</translation>
    </message>
    <message>
      <source>Weibo</source>
      <translation>Weibo</translation>
    </message>
    <message>
      <source>Welcome to Velmora</source>
      <translation>Velmora에 오신 것을 환영해요</translation>
    </message>
    <message>
      <source>What %d days of your days say</source>
      <translation>%d일의 기록이 말해 주는 것</translation>
    </message>
    <message>
      <source>What %d months of your days say</source>
      <translation>%d개월의 기록이 말해 주는 것</translation>
    </message>
    <message>
      <source>What %d weeks of your days say</source>
      <translation>%d주의 기록이 말해 주는 것</translation>
    </message>
    <message>
      <source>What 1 day of your days says</source>
      <translation>1일의 기록이 말해 주는 것</translation>
    </message>
    <message>
      <source>WhatsApp</source>
      <translation>WhatsApp</translation>
    </message>
    <message>
      <source>Where the Time Went</source>
      <translation>시간을 쓴 곳</translation>
    </message>
    <message>
      <source>Where your 24 hours go</source>
      <translation>나의 24시간은 어디로 갈까</translation>
    </message>
    <message>
      <source>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac.</source>
      <translation>어떤 앱과 사이트가 맨 앞에 있는지, 자리에 있는지를 기록해요. 창 제목은 이 컴퓨터에만 남아요.</translation>
    </message>
    <message>
      <source>Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. Private windows are left out.</source>
      <translation>브라우저에서 어떤 사이트와 페이지에 시간을 썼는지 기록해요. 허용하면 데스크톱의 접근성 서비스가 켜지니 브라우저를 다시 여세요. 비공개 창은 기록하지 않아요.</translation>
    </message>
    <message>
      <source>While paused nothing is recorded. The time shows as no record, not as time away.</source>
      <translation>일시 정지 중에는 아무것도 기록하지 않아요. 그 시간은 자리 비움이 아니라 기록 없음으로 표시돼요.</translation>
    </message>
    <message>
      <source>Window titles</source>
      <translation>창 제목</translation>
    </message>
    <message>
      <source>Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</source>
      <translation>창 제목과 웹 주소는 이 컴퓨터에만 남아요. 수면과 심장 데이터는 iPhone의 Velmora에서 오고 하루 요약은 iPhone으로 가며, 모두 Wi-Fi로 직접 오가요. 저희는 어느 것도 볼 수 없어요.</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>창</translation>
    </message>
    <message>
      <source>with a screen right before sleep</source>
      <translation>자기 직전 화면 사용</translation>
    </message>
    <message>
      <source>with a workout</source>
      <translation>운동함</translation>
    </message>
    <message>
      <source>with fewer</source>
      <translation>걸음 적음</translation>
    </message>
    <message>
      <source>with less</source>
      <translation>적게 씀</translation>
    </message>
    <message>
      <source>with lower HRV</source>
      <translation>HRV 낮음</translation>
    </message>
    <message>
      <source>with more phone time</source>
      <translation>휴대폰 많이 씀</translation>
    </message>
    <message>
      <source>with more steps</source>
      <translation>걸음 많음</translation>
    </message>
    <message>
      <source>With these off, Velmora keeps only which app or site, and for how long.</source>
      <translation>끄면 어떤 앱이나 사이트를 얼마나 썼는지만 기록해요.</translation>
    </message>
    <message>
      <source>without</source>
      <translation>안 함</translation>
    </message>
    <message>
      <source>Work and browsing</source>
      <translation>업무 및 웹 탐색</translation>
    </message>
    <message>
      <source>Work tools</source>
      <translation>업무 도구</translation>
    </message>
    <message>
      <source>X</source>
      <translation>X</translation>
    </message>
    <message>
      <source>Yesterday</source>
      <translation>어제</translation>
    </message>
    <message>
      <source>Yesterday in one line, each morning</source>
      <translation>매일 아침, 어제를 한 줄로</translation>
    </message>
    <message>
      <source>You can turn these on later in Settings › Sources.</source>
      <translation>나중에 설정 › 소스에서 켤 수 있어요.</translation>
    </message>
    <message>
      <source>you fall asleep %@ earlier</source>
      <translation>%@ 일찍 잠들어요</translation>
    </message>
    <message>
      <source>you fall asleep %@ later</source>
      <translation>%@ 늦게 잠들어요</translation>
    </message>
    <message>
      <source>you sleep %@ less</source>
      <translation>%@ 덜 자요</translation>
    </message>
    <message>
      <source>you sleep %@ more</source>
      <translation>%@ 더 자요</translation>
    </message>
    <message>
      <source>You slept %@ less than usual.</source>
      <translation>평소보다 %@ 덜 잤어요.</translation>
    </message>
    <message>
      <source>You slept %@ more than usual.</source>
      <translation>평소보다 %@ 더 잤어요.</translation>
    </message>
    <message>
      <source>you spend %@ less on your iPhone</source>
      <translation>iPhone을 %@ 덜 써요</translation>
    </message>
    <message>
      <source>you spend %@ more on your iPhone</source>
      <translation>iPhone을 %@ 더 써요</translation>
    </message>
    <message>
      <source>You were on screens %@ less than usual.</source>
      <translation>평소보다 화면을 %@ 덜 봤어요.</translation>
    </message>
    <message>
      <source>You were on screens %@ more than usual.</source>
      <translation>평소보다 화면을 %@ 더 봤어요.</translation>
    </message>
    <message>
      <source>You're set. Your days since %@ are ready.</source>
      <translation>준비됐어요. %@부터의 기록을 볼 수 있어요.</translation>
    </message>
    <message>
      <source>Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks show which sites the time went to.</source>
      <translation>브라우저에는 자체 방문 기록이 있어요. Velmora가 이 컴퓨터에서 한 번만 읽어, 지난 몇 주도 어떤 사이트에 시간을 썼는지 보여 줘요.</translation>
    </message>
    <message>
      <source>Your browsing before today</source>
      <translation>오늘 이전의 웹 탐색</translation>
    </message>
    <message>
      <source>Your Data</source>
      <translation>내 데이터</translation>
    </message>
    <message>
      <source>Your day starts here. Velmora fills this in as it goes, nothing to log.</source>
      <translation>하루가 여기서 시작돼요. 따로 적지 않아도 Velmora가 채워 나가요.</translation>
    </message>
    <message>
      <source>Your earlier records are brought in.</source>
      <translation>이전 기록을 가져왔습니다.</translation>
    </message>
    <message>
      <source>Your first day starts now</source>
      <translation>첫날이 지금 시작돼요</translation>
    </message>
    <message>
      <source>Your history in Timing</source>
      <translation>Timing의 기록</translation>
    </message>
    <message>
      <source>Your iPhone and the last four weeks</source>
      <translation>iPhone과 최근 4주</translation>
    </message>
    <message>
      <source>Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources.</source>
      <translation>Mac의 사용 내역을 이 컴퓨터로 가져오면 iPhone의 앱 사용 시간이 여기에 표시돼요. 기기는 설정 › 소스에서 고를 수 있어요.</translation>
    </message>
    <message>
      <source>Your last %d days</source>
      <translation>최근 %d일</translation>
    </message>
    <message>
      <source>Your records and settings stay as they are.</source>
      <translation>기록과 설정은 그대로 유지돼요.</translation>
    </message>
    <message>
      <source>Your software sources offer no newer version.</source>
      <translation>소프트웨어 소스에 더 새로운 버전이 없어요.</translation>
    </message>
    <message>
      <source>Your types and their hours</source>
      <translation>유형별 주요 시간대</translation>
    </message>
    <message>
      <source>Your usual</source>
      <translation>평소</translation>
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
      <translation>© Velmora 개발팀</translation>
    </message>
    <message>
      <source>打不开数据库</source>
      <translation>데이터베이스를 열 수 없어요.</translation>
    </message>
  </context>
</TS>
