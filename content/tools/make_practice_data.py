#!/usr/bin/env python3
"""Writes the practice material that ships with Quill-Stroke into content/data/.

Every file is CP949 text with CR LF line ends. Run from anywhere:

    python3 content/tools/make_practice_data.py          # write the files, print a report
    python3 content/tools/make_practice_data.py --check  # only verify the files on disk

The report lists, for every level word file, the share of letters that come from that
level's keys plus the home row. The script refuses to write material that breaks the
layout the program relies on (spaces in word files, sayings over 61 characters, game
words outside 3 to 10 letters or 2 to 4 Hangul syllables, duplicates, characters CP949
cannot hold).
"""
import os
import sys

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

HOME = set("asdfghjkl;")

# Level keys (what each level sets out to drill) and the keys a word may also lean on.
LEVELS = [
    # index, keys of the level, keys counted towards "mainly", minimum share per file
    (0, set("asdfghjkl;"), HOME, 0.85),
    (1, set("qwert"), HOME | set("qwert"), 0.90),
    (2, set("rtfgvbyuhjnm"), HOME | set("qwert") | set("rtfgvbyuhjnm"), 0.95),
    (3, set("yuiop"), HOME | set("yuiop"), 0.85),
    (4, set("zxcvb"), HOME | set("zxcvb"), 0.75),
    (5, set("nm,./"), HOME | set("nm,./"), 0.80),
]

WORDS = {}

# Level 0: the home row. Most words use nothing else; the rest add a single vowel.
WORDS[0] = """
add adds ads aha alas all ash ask asks dad dads dahl dal dash fad fads fall falls flag
flags flak flask flasks gad gaff gaffs gag gags gal gala galas gall galls gals gas gash
glad glass had hag hags half hall halls has hash jag jags kasha lad lads lag lags lakh
lash lass sad saga sagas sag sags salad salads sash shad shall skald slag slash flash
dada haha alfalfa salsa halal
lake fake sake jade fade gale hale kale sale dale shade shake flake glade slake leaf deaf
desk head heads lead leads flea fleas sled fled shed held self shelf salt halt fast last
flat slat jail hail sail fail gold hold fold sold also dish fish hiss silk kids disk skid
gush hush lush slush flush dusk husk gull hull dull full dahlia khaki saddle ladle
flagged lagged sagged gagged hashed dashed lashed slashed flashed asked added faded
shaded glassful glasses lashes dashes sashes hashes gashes
""".split()

# Level 1: the left upper row (q w e r t) with the home row.
WORDS[1] = """
were tree trees street water after fear dear gear hear wear tear rest test west great
sweet treat retreat dress stress desert dessert sweater wreath heart earth feather weather
leather tweet fast last star start stare steer sheer deer deed feed greed reed seed weed
tweed freed agreed wed red set get jet let wet ware aware award reward draw drawer swear
sweat wheat threat fresh refresh shelter kettle settle rattle task tasks taste waste haste
trade tread dread thread stew shrew threw drew grew flew slew few dew jewel jester wrestle
whale wheel thaw straw strew ward wart dart dark shark stark lark jerk fret regret greater
faster father gather lather rather shatter letter setter dealer healer leader reader
header trader garter starter tether there where three these ladder adder greeted heated
treated seated sheath wealth health stealth death hearth grate skater desks trek treks
quest request equal square greet sheet sheets eat eats seat seats heat feast least east
tea teas fare hare share dare wade wake weak week weeks seek keg kegs egg eggs leg legs
regal legal trash stash swat raft draft graft shaft staff stag drag grass
""".split()

# Level 2: the index-finger keys (r t f g v b y u h j n m) with everything before.
WORDS[2] = """
bun buns hunt hunter numb hungry bury buy run runs sun fun gun under number nature mean
name then when have brave save grave avenue hymn gym busy bay baby any yes yet yard year
every very seven never eleven many mug hug jungle bundle thunder hundred unseen sunny
funny bunny runway subway tummy yummy dummy gummy member remember summer hammer banner
manner banana bandana human humane mature measure treasure velvet vent event average heavy
navy gravy wavy envy nerve serve swerve verb herb urban turban burn turn return hurt hurry
fury jury dusty rusty trusty gutter butter mutter shutter nutmeg begun brush
jumble humble tumble rumble grumble fumble stumble amber ember embers
unsafe unhurt unbent sturdy uneven hunger anger danger stranger manager garden
warden sudden tundra buyer bend bends blend blends mend lend tend vend rent dent bent
sent went tent must just rust dust gust bust trust thumb dumb sunset raven haven even fever
lever sever vary myth myths rhythm hubby tubby runny truly duly unruly ugly smug snug shrug
bug dug jug rug tug verdant servant barn yarn darn warn earn learn fern stern tavern urgent
brunt blunt stunt grunt humdrum sunbeam
""".split()

# Level 3: the right upper row (y u i o p) with the home row.
WORDS[3] = """
pool polio soup shop hold fold gold sold old oil oils soil foil spoil pious opal kiosk yoga
yolk folk silk skill spill pill pills hill hills fill kill doll dolls poll polls kiss pass
sip dip hip lip lips slip flip ship sushi upload hippo lollipop polish lipid idol judo
solid splash hoopla ploy ploys joy joys jolly holly folly dolly silly hilly giddy daily
sadly gladly apply happy sappy soapy floppy sloppy glossy fussy jiffy sulk husky dusky
puppy guppy yip yak yaks yap hay say day days lay play plays pay splay slay fly sky shy
spy ply sly hood food good goods hook look looks shook spook spool spoof loop loops hoop
hoops sloop flood floods fluid fluids gaudy pulp gulp aloud loud skulk skull pull dull
gull hull lull push gush hush lush plush flush slush slop flop plod pod hog dog fog log
jog logs dogs ago halo polka pagoda papaya oasis jiggly giggly foggy soggy doggy yahoo
kayak hippy dippy folio audio solo polo lisp squid
""".split()

# Level 4: the left lower row (z x c v b) with the home row.
WORDS[4] = """
back backs cab cabs cash clash class calf bad bag bags ball balls bash bass dab flab gab
jab jabs lab labs slab scab scabs cad jazz zag lax fax sax flax black blah clad clack
slack shack hack jack lack sack sac baa scald scalds gabs blab blabs shacks hacks jacks
lacks sacks cabal cabals lava java kava chalk chalks cask casks bask basks bald balk
jackal jackals backlash flashback blackjack
bake cake blade cable cave gave have save vase valve axe zeal haze daze gaze laze faze
blaze glaze lazy hazy dizzy fizz fizzy buzz fuzz fuzzy jazzy box fox fix six vex hex
flex duck buck luck chuck scalp clasp vocal havoc cabbage baggage cloak cloaks block
blocks clock clocks flock flocks shock shocks jock dock docks lock locks sock socks chick
chicks click clicks slick flick kick sick lick bluff club clubs scuba cubs bulb bulk
backhand zigzag bazaar fable gable sable cavalcade dazzle bazooka
""".split()

# Level 5: the right lower row (n m , . /) with the home row; a few words carry the
# punctuation keys the way they follow words in running text.
WORDS[5] = """
man and hand hands land lands sand hang hangs sang fang fangs gang gangs dank hank
lank mask masks mash slam slams madam mammal mammals manna mad dam dams ham hams jam jams
llama llamas mall malls small shaman shamans mana naan nag nags snag snags sham shams
slang flank flanks shank shanks gnash gland glands annals hangman landmass landfall
sandal sandals mandala mandalas damask flagman madman manga
mind kind find hind mild milk mink name same game lame fame dame shame flame mend send
lend fend mends sends lends moan loan moans loans mold monk song long along among sing
king sink link slink human humans hymn unmask salmon almond sandman handful mankind
mainland dismal animal animals salami manage damage handle handles mangle dangle jangle
angle angles kingdom demand nomad nomads salon gaming naming flaming slamming shaming
jamming hanging landing sanding handing asking making faking snake snakes sneak knead
kneads mean means meals names games flames ashamed mashed smashed slammed jammed manned
fanned ankle ankles
and, man. hand, land. and/or mask. fangs, slam. salad, hands. sand, gland. mall, small.
""".split()

GAME = """
cat dog pig hen owl bat ant elk emu eel ram ewe sheep goat
rabbit tiger zebra giraffe donkey camel parrot eagle pigeon
sparrow shark whale octopus lobster beetle hornet badger
beaver walrus penguin koala kangaroo leopard cheetah moose deer
bear raccoon lizard snake toad crab snail worm wasp
bread cheese apple cherry grape lime melon peach pear orange
carrot tomato onion pepper cabbage spinach celery pumpkin bean
corn rice noodle pasta soup salad salt honey cake pie
jelly jam cream yogurt tea juice egg bacon steak chicken
muffin waffle cereal oatmeal peanut walnut strawberry
river ocean sea beach desert jungle valley meadow hill
cliff cave rock sand mud clay rain snow thunder wind frost
ice mist rainbow sunrise moon planet comet sky tree branch root
rose tulip lily grass fern bush acorn pine oak willow
table chair bed lamp window floor roof stairs oven stove sink
spoon knife plate cup mug bottle kettle pan towel mirror clock
blanket carpet basket bucket candle drawer closet garden
gate key
book paper pen eraser desk board lesson teacher school library
word sentence poem page music piano violin drum song
dance brush canvas picture movie phone computer screen printer
walk jump climb sing write type listen think laugh smile
shout whisper carry catch push pull close begin learn teach
visit explore remember forget return share
happy sad calm quiet bright dark strong quick tiny huge cold
fresh simple honest kind proud funny silly lazy early
train bus truck bicycle ship plane engine wheel bridge tunnel
village market castle tower palace museum airport hotel
bakery farm tractor
anchor autumn blossom cabin circle crystal diamond
festival fountain helmet jacket ladder lantern marble needle
pebble pirate quilt ribbon shadow shelter spring summer
thimble ticket trumpet umbrella voyage wagon wizard yarn
"""
GAME = GAME.split()

# Korean material: game words, sayings, proverbs and long texts of our own (the
# proverbs are traditional and free to use).
GAME_KO = """
고양이 강아지 토끼 호랑이 사자 여우 돼지 오리 거북 다람쥐 기린 코끼리 원숭이
병아리 참새 제비 나비 개미 꿀벌 잠자리 고래 상어 문어 오징어 새우 개구리
사과 포도 딸기 수박 참외 복숭아 자두 감귤 바나나 레몬 호박 감자 고구마 당근
오이 양파 마늘 김치 두부 만두 국수 라면 김밥 떡국 비빔밥 냉면 우유 식빵
과자 사탕 하늘 구름 바다 바람 노을 무지개 햇살 달빛 별빛 소나기 눈사람 강물
들판 숲길 나무 꽃잎 새싹 열매 단풍 의자 책상 침대 창문 거울 시계 연필 공책
지우개 가방 우산 신발 양말 모자 이불 접시 숟가락 젓가락 학교 선생님 친구
교실 운동장 숙제 시험 도서관 자동차 기차 버스 비행기 자전거 지하철 가족 엄마
아빠 동생 할머니 할아버지 마을 시장 공원 놀이터 병원 그림 편지 음악 영화
사진 여행 선물 생일 축구 야구 수영 등산 낚시 아침 점심 저녁 오늘 내일 어제
여름 가을 겨울 사랑 행복 희망 용기 기쁨 미소 약속 인사 감사 노래
""".split()
GOLDEN_KO = """
천천히 가도 멈추지 않으면 된다.
오늘의 작은 연습이 내일의 큰 실력이 된다.
실수는 배움으로 가는 계단이다.
바른 자세가 빠른 손을 만든다.
서두르지 말고 정확하게 치자.
꾸준함은 재능을 이긴다.
배움에는 끝이 없다.
아는 것이 힘이다.
웃는 얼굴로 하루를 시작하자.
좋은 습관은 좋은 하루를 만든다.
남과 비교하지 말고 어제의 나와 비교하자.
한 걸음씩 가면 먼 길도 가깝다.
마음이 고요하면 손끝도 차분해진다.
포기하지 않는 사람이 결국 해낸다.
작은 친절이 큰 기쁨을 만든다.
감사하는 마음은 하루를 밝게 한다.
오늘 할 일을 내일로 미루지 말자.
책 속에 길이 있다.
건강한 몸에 건강한 마음이 깃든다.
시간은 누구에게나 공평하게 흐른다.
정직은 가장 좋은 방법이다.
배우고 때때로 익히면 또한 기쁘지 아니한가.
손가락은 기억하고 마음은 자란다.
쉬어 가는 것도 연습의 일부다.
눈은 화면에, 손은 제자리에 두자.
매일 조금씩, 그러나 빠짐없이.
어려운 일도 나누면 가벼워진다.
꿈을 꾸는 사람은 늙지 않는다.
느려도 바르게 치는 것이 먼저다.
내가 먼저 인사하면 세상이 밝아진다.
끝까지 해 보기 전에는 아무도 모른다.
오늘 흘린 땀은 내일의 웃음이 된다.
좋은 친구는 인생의 보물이다.
호기심은 배움의 첫걸음이다.
작은 성공을 모아 큰 자신감을 만든다.
잘 쉬는 사람이 잘 일한다.
""".strip().split("\n")

PROVERBS_KO = """
가는 말이 고와야 오는 말이 곱다.
낮말은 새가 듣고 밤말은 쥐가 듣는다.
세 살 버릇 여든까지 간다.
천 리 길도 한 걸음부터.
티끌 모아 태산.
시작이 반이다.
소 잃고 외양간 고친다.
돌다리도 두들겨 보고 건너라.
백지장도 맞들면 낫다.
원숭이도 나무에서 떨어진다.
고래 싸움에 새우 등 터진다.
발 없는 말이 천 리 간다.
호랑이도 제 말 하면 온다.
우물 안 개구리.
콩 심은 데 콩 나고 팥 심은 데 팥 난다.
누워서 떡 먹기.
가랑비에 옷 젖는 줄 모른다.
등잔 밑이 어둡다.
빈 수레가 요란하다.
아니 땐 굴뚝에 연기 날까.
하늘이 무너져도 솟아날 구멍이 있다.
윗물이 맑아야 아랫물이 맑다.
쇠뿔도 단김에 빼라.
믿는 도끼에 발등 찍힌다.
바늘 도둑이 소 도둑 된다.
떡 줄 사람은 생각도 않는데 김칫국부터 마신다.
개구리 올챙이 적 생각 못 한다.
구슬이 서 말이라도 꿰어야 보배.
벼는 익을수록 고개를 숙인다.
사공이 많으면 배가 산으로 간다.
서당 개 삼 년이면 풍월을 읊는다.
열 번 찍어 안 넘어가는 나무 없다.
작은 고추가 맵다.
지렁이도 밟으면 꿈틀한다.
짚신도 제짝이 있다.
호랑이 굴에 가야 호랑이 새끼를 잡는다.
급할수록 돌아가라.
공든 탑이 무너지랴.
금강산도 식후경.
말 한마디로 천 냥 빚을 갚는다.
마른하늘에 날벼락.
뛰는 놈 위에 나는 놈 있다.
제 눈에 안경.
땅 짚고 헤엄치기.
옷이 날개다.
꿩 먹고 알 먹는다.
비 온 뒤에 땅이 굳어진다.
될성부른 나무는 떡잎부터 알아본다.
아는 길도 물어 가라.
""".strip().split("\n")

LONG_KO = {
    "할머니의 부엌": [
        "할머니의 부엌에는 언제나 무언가 끓고 있었다. 아궁이 대신 가스레인지를 쓰게 된 뒤에도 "
        "할머니는 불 앞을 떠나지 않으셨다. 된장찌개가 보글보글 끓는 소리는 우리 집의 저녁 "
        "시계와 같았다.",
        "찬장 맨 위 칸에는 할머니만 아는 병들이 줄지어 서 있었다. 매실을 담근 병, 오미자를 "
        "우린 병, 들기름을 짜서 모아 둔 병이 저마다 이름표도 없이 제자리를 지켰다. 할머니는 "
        "뚜껑의 색만 보고도 무엇이 들었는지 단번에 아셨다.",
        "나는 할머니 옆에 앉아 콩나물 꼬리를 다듬는 일을 맡았다. 손끝이 금방 지루해졌지만, "
        "할머니가 들려주시는 옛날이야기를 듣다 보면 바구니가 어느새 가득 찼다. 이야기 속의 "
        "마을은 지금 우리가 사는 동네와 많이 달랐다.",
        "할머니는 음식을 할 때 계량컵을 쓰지 않으셨다. 간장은 한 바퀴, 소금은 한 꼬집, 설탕은 "
        "눈대중으로 넣으셨다. 그래도 맛은 한 번도 틀린 적이 없었다. 비결을 여쭈면 그저 오래 "
        "해 보면 손이 안다고 웃으셨다.",
        "이제는 내가 부엌에 선다. 할머니처럼 손이 알 때까지는 아직 멀었지만, 찌개가 끓는 "
        "소리를 들으면 그 시절의 저녁이 떠오른다. 맛있는 냄새는 기억을 부르는 가장 따뜻한 "
        "초대장이다.",
    ],
    "자전거를 배운 날": [
        "열 살 되던 해 여름, 아버지는 낡은 자전거 한 대를 마당에 세워 두셨다. 바퀴에는 녹이 "
        "조금 슬어 있었지만, 새로 기름을 칠한 체인은 반짝반짝 빛났다. 나는 그날부터 자전거를 "
        "배우기로 마음먹었다.",
        "처음에는 페달에 발을 올리기도 전에 넘어졌다. 무릎이 까지고 팔꿈치에 멍이 들었다. "
        "아버지는 뒤에서 안장을 붙잡고 천천히 따라오시며 앞만 보라고 말씀하셨다. 발밑을 "
        "내려다보면 어김없이 핸들이 흔들렸다.",
        "며칠이 지나자 몸이 조금씩 균형을 찾기 시작했다. 어느 저녁, 골목 끝까지 달려가서 "
        "뒤를 돌아보니 아버지는 한참 뒤에 서서 손을 흔들고 계셨다. 언제 손을 놓으셨는지 "
        "나는 전혀 알지 못했다.",
        "그 순간의 기분은 지금도 또렷하다. 바람이 얼굴에 닿고, 길이 앞으로 끝없이 펼쳐지는 "
        "것 같았다. 혼자 해냈다는 뿌듯함과 아버지가 곁에 있었다는 든든함이 한꺼번에 밀려왔다.",
        "무엇이든 처음 배울 때는 넘어지는 시간이 필요하다. 타자를 배우는 일도 다르지 않다. "
        "자판을 내려다보고 싶은 마음을 참고 화면을 보며 치다 보면, 어느 날 손가락이 저절로 "
        "길을 찾는다.",
    ],
    "도서관에서 보낸 오후": [
        "비가 내리는 토요일 오후, 우산을 접고 동네 도서관에 들어섰다. 문을 여는 순간 종이와 "
        "나무 냄새가 섞인 공기가 나를 맞았다. 창가 자리에는 벌써 몇 사람이 책에 푹 빠져 있었다.",
        "나는 서가 사이를 천천히 걸었다. 역사책 옆에는 요리책이 있고, 요리책 옆에는 별자리를 "
        "설명하는 두꺼운 도감이 꽂혀 있었다. 아무 계획 없이 책등의 제목을 읽어 내려가는 것만으로도 "
        "작은 여행을 하는 기분이 들었다.",
        "결국 손에 든 것은 바다를 건너간 탐험가들의 이야기였다. 창가의 빈자리에 앉아 첫 장을 "
        "넘기자 빗소리가 점점 멀어졌다. 거친 파도와 낯선 섬, 밤하늘의 별을 보고 길을 찾는 "
        "선원들의 모습이 눈앞에 그려졌다.",
        "한참을 읽다가 고개를 드니 창밖이 어느새 어둑해져 있었다. 사서 선생님이 조용히 불을 "
        "켜 주셨고, 옆자리의 아이는 그림책을 품에 안은 채 졸고 있었다. 도서관의 시간은 바깥보다 "
        "느리게 흐르는 것 같았다.",
        "나는 그 책을 빌려 가방에 넣었다. 집으로 돌아오는 길에는 비가 그치고 젖은 보도블록 "
        "위로 가로등 불빛이 번졌다. 오늘 하루가 한 권의 책처럼 조용하고 넉넉하게 저물었다.",
    ],
    "작은 텃밭 가꾸기": [
        "올봄 우리 가족은 아파트 옥상의 작은 텃밭 한 칸을 얻었다. 가로세로 두 걸음 남짓한 "
        "땅이었지만, 무엇을 심을지 의논하는 동안 온 가족의 얼굴이 밝아졌다. 결국 상추와 "
        "방울토마토, 고추와 깻잎을 심기로 했다.",
        "흙을 고르고 모종을 심는 날, 손톱 밑이 까맣게 되도록 흙을 만졌다. 동생은 물뿌리개를 "
        "들고 이리저리 뛰어다녔고, 어머니는 모종 사이를 한 뼘씩 띄워야 한다고 여러 번 "
        "일러 주셨다.",
        "처음 몇 주는 아무 변화도 없는 것 같았다. 그러다 어느 아침, 상추 잎이 손바닥만큼 "
        "자라 있는 것을 보고 깜짝 놀랐다. 식물은 보이지 않는 곳에서 매일 조금씩 자라고 "
        "있었던 것이다.",
        "여름이 되자 방울토마토가 빨갛게 익기 시작했다. 갓 딴 토마토를 옷에 쓱 닦아 한입 "
        "베어 물면 햇볕의 맛이 났다. 우리는 이웃들에게도 상추와 깻잎을 한 봉지씩 나누어 "
        "드렸다.",
        "텃밭은 기다리는 법을 가르쳐 주었다. 물을 주고 잡초를 뽑는 일은 작고 반복되는 일이지만, "
        "그 작은 일이 모여 식탁 위의 풍성한 한 끼가 된다. 연습도 농사와 닮아서, 오늘 심은 "
        "것은 조금 뒤에야 열매를 맺는다.",
    ],
}


GOLDEN = """
Small steps every day build a long road.
Patience turns hard work into skill.
A calm mind types faster than a hurried one.
Mistakes are the teachers nobody has to pay.
Practice slowly, and speed will find you.
Kind words cost nothing and last for years.
Finish what you start, even when nobody watches.
The best time to begin is the moment you decide.
Listen fully before you answer.
Good habits are quiet friends that never leave.
A clear goal makes a short path.
Rest is part of the work, not the end of it.
Curiosity opens doors that force cannot.
Every fast typist once hunted for the keys one by one.
Do one thing well before you do two things badly.
Honest effort is never wasted.
Learn from yesterday, work today, hope for tomorrow.
Courage is a small step taken while your knees still shake.
A grateful heart sees more gifts.
Be gentle with others; everyone carries a heavy bag.
Small kindness travels farther than loud praise.
Plans on paper become real only by doing.
What your fingers repeat, they keep.
Keep your eyes on the text and your hands will follow.
The quiet student often learns the most.
Time spent learning is never lost.
Measure today against yesterday, not against others.
A good question is half of the answer.
Share what you know and you will know it better.
Strong roots grow in slow seasons.
Hard days make the good days shine.
A tidy desk invites a tidy mind.
Start with the keys you know; the rest will come.
Wisdom grows where pride steps aside.
Joy doubles when it is shared.
Do today's work today.
A promise kept is worth more than a promise made.
A long text is only many short lines typed with care.
A slow walker still gets home if the walking never stops.
Failure is a chapter, not the whole book.
Read widely, think deeply, speak simply.
Your hands learn what your mind repeats.
Smile at a problem and it looks smaller.
Every morning is a blank page.
Effort today is comfort tomorrow.
Teach with patience and learn with humility.
The shortest answer is doing the work.
Steady hands come from many steady hours.
Look up from the keys and trust your fingers.
Count your blessings before your troubles.
A good friend is a mirror that does not flatter.
Learning never tires a mind that enjoys it.
Today's small win is tomorrow's firm ground.
Accuracy first; speed is its reward.
Doubt less, try more.
Words typed with care need no correcting.
Be the quiet helper on someone's hard day.
Patience is the fastest way to master anything.
An open mind is the best classroom.
Every line you finish makes the next one easier.
Good work speaks for itself.
Walk with those who lift you higher.
A kind word at the right time can change a day.
Ask for help early; pride costs more than time.
The keys do not move; only your doubt does.
"""

PROVERBS = """
Actions speak louder than words.
Better late than never.
A stitch in time saves nine.
Practice makes perfect.
Where there is a will, there is a way.
The early bird catches the worm.
Don't count your chickens before they hatch.
Rome was not built in a day.
Every cloud has a silver lining.
Look before you leap.
Two heads are better than one.
When in Rome, do as the Romans do.
Honesty is the best policy.
Birds of a feather flock together.
A picture is worth a thousand words.
Don't judge a book by its cover.
An apple a day keeps the doctor away.
Easy come, easy go.
Haste makes waste.
No pain, no gain.
Time and tide wait for no man.
A friend in need is a friend indeed.
Great minds think alike.
Curiosity killed the cat.
Too many cooks spoil the broth.
Many hands make light work.
Out of sight, out of mind.
Still waters run deep.
The grass is always greener on the other side.
You can't have your cake and eat it too.
Strike while the iron is hot.
It never rains but it pours.
Absence makes the heart grow fonder.
A watched pot never boils.
Beggars can't be choosers.
Barking dogs seldom bite.
Don't put all your eggs in one basket.
Every dog has its day.
Laughter is the best medicine.
Let sleeping dogs lie.
Make hay while the sun shines.
No news is good news.
Once bitten, twice shy.
One good turn deserves another.
Practice what you preach.
The squeaky wheel gets the grease.
Waste not, want not.
You reap what you sow.
A bird in the hand is worth two in the bush.
Better safe than sorry.
Don't cry over spilled milk.
Every little bit helps.
First things first.
Good things come to those who wait.
Hope for the best, prepare for the worst.
Misery loves company.
Old habits die hard.
Seeing is believing.
The apple doesn't fall far from the tree.
The more, the merrier.
There's no such thing as a free lunch.
What goes around comes around.
A rolling stone gathers no moss.
Blood is thicker than water.
Don't bite the hand that feeds you.
Don't bite off more than you can chew.
Learn to walk before you run.
All good things must come to an end.
Silence is golden.
Talk is cheap.
Out of the frying pan and into the fire.
You can lead a horse to water, but you can't make it drink.
Where there's smoke, there's fire.
Kill two birds with one stone.
Half a loaf is better than none.
Don't look a gift horse in the mouth.
Empty vessels make the most noise.
Enough is as good as a feast.
"""

LONG_TEXTS = {
    "Keeping a Practice Habit": [
        "Learning to type well is less about talent and more about habit. A few minutes at "
        "the keyboard every day will carry you further than a long session once a week. The "
        "fingers remember what they do often, and they forget what they do rarely.",
        "Choose a fixed time for practice, such as right after breakfast or just before you "
        "put the computer away in the evening. When practice has its own place in the day, "
        "you no longer have to decide whether to do it. You simply sit down and begin.",
        "Start each session slowly. Keep your eyes on the text, rest your fingers lightly on "
        "the home row, and let each key come from the finger that owns it. Accuracy comes "
        "first. Speed grows by itself once the right movements feel natural.",
        "Some days will feel heavy, and the numbers on the screen will not move at all. That "
        "is normal. Progress in any skill climbs in steps, with long flat stretches between "
        "them. Keep going through the flat stretches, because the next step is usually closer "
        "than it looks.",
        "Finally, be kind to yourself. Notice how far you have come rather than how far you "
        "still have to go. A habit that feels like a small pleasure is a habit that lasts.",
    ],
    "A Small Town Market": [
        "Every Saturday morning the square in the middle of our small town turns into a "
        "market. By seven o'clock the first trucks have arrived, and the sellers are unfolding "
        "tables, raising striped umbrellas and setting out their crates of fruit and "
        "vegetables.",
        "The baker is always the first to sell out. People stand in line for his round loaves "
        "and warm rolls, and the smell of fresh bread drifts across the whole square. Next to "
        "him an old farmer sells honey in glass jars, each one labeled by hand with the month "
        "it was gathered.",
        "Children run between the stalls with paper bags of roasted nuts, while their parents "
        "compare the price of tomatoes and talk with neighbors they have not seen all week. A "
        "man with a guitar plays quiet songs near the fountain, and a small dog sleeps at his "
        "feet.",
        "By noon the crowd grows thin. The sellers count their coins, fold their umbrellas and "
        "load the empty crates back into their trucks. In an hour the square is quiet again, "
        "as if nothing had happened.",
        "Yet something has happened. Friends have met, stories have been shared, and every "
        "kitchen in town has something good for the week ahead. The market is small, but it "
        "holds the town together.",
    ],
    "바닷가 산책": [
        "아침 일찍 바닷가로 산책을 나갔다. 밤새 불던 바람이 잦아들고, 하늘은 맑게 개어 "
        "있었다. 모래 위에는 아직 아무의 발자국도 없어서, 첫 걸음을 내딛는 일이 조금 "
        "조심스러웠다.",
        "파도는 일정한 박자로 밀려왔다가 물러갔다. 그 소리를 듣고 있으면 마음속의 복잡한 "
        "생각들이 하나씩 정리되는 것 같았다. 멀리 작은 고깃배 몇 척이 천천히 항구를 떠나고 "
        "있었다.",
        "물가를 따라 걷다가 예쁜 조개껍데기를 몇 개 주웠다. 하나는 분홍빛이었고, 또 하나는 "
        "햇빛을 받아 은은하게 반짝였다. 주머니에 넣어 두었다가 책상 위에 올려놓기로 했다.",
        "갈매기들이 머리 위를 맴돌며 울었다. 바위 틈에서는 작은 게 한 마리가 옆걸음으로 "
        "서둘러 숨었다. 바다는 넓고 조용했지만, 그 안에는 수많은 생명이 저마다의 하루를 "
        "살고 있었다.",
        "돌아오는 길에 바닷가 작은 가게에서 따뜻한 차를 한 잔 마셨다. 창밖으로 보이는 "
        "수평선이 유난히 또렷했다. 내일도 이 길을 걷고 싶다는 생각이 들었다.",
    ],
    "사계절 이야기": [
        "봄이 오면 골목마다 개나리와 진달래가 피어난다. 겨우내 움츠렸던 사람들은 두꺼운 "
        "외투를 벗고 가벼운 걸음으로 밖으로 나선다. 아이들은 운동장에서 뛰놀고, 어른들은 "
        "화분에 새 흙을 채운다.",
        "여름은 길고 뜨겁다. 매미가 하루 종일 울고, 저녁이 되면 시원한 바람을 찾아 강가로 "
        "사람들이 모인다. 소나기가 한바탕 지나가고 나면 풀잎마다 물방울이 맺혀 반짝인다.",
        "가을 하늘은 높고 푸르다. 들판의 벼가 노랗게 익어 고개를 숙이고, 산은 붉고 노란 "
        "단풍으로 물든다. 선선한 밤에는 책을 펼쳐 들고 오래도록 읽고 싶어진다.",
        "겨울에는 첫눈을 기다리는 즐거움이 있다. 하얀 눈이 소복이 쌓인 아침이면 온 동네가 "
        "조용해진다. 따뜻한 방 안에서 귤을 까먹으며 가족과 이야기를 나누는 시간이 참 "
        "소중하다.",
        "계절은 돌고 돌아 다시 봄을 데려온다. 해마다 같은 듯 다른 풍경 속에서, 우리도 "
        "조금씩 자라고 단단해진다.",
    ],
}


def fail(msg):
    sys.exit("make_practice_data: " + msg)


def typeable(text):
    """Printable ASCII or modern Hangul syllables: what the program's text boxes can type."""
    return all(0x20 <= ord(c) < 0x7F or 0xAC00 <= ord(c) <= 0xD7A3 for c in text)


def check_unique(name, items):
    seen = set()
    for item in items:
        if item in seen:
            fail(f"{name}: '{item}' appears twice")
        seen.add(item)


def level_report():
    lines = []
    for index, keys, allowed, minimum in LEVELS:
        words = WORDS[index]
        check_unique(f"sentence{index}", words)
        if len(words) < 150:
            fail(f"sentence{index}: only {len(words)} words")
        total = inside = 0
        for w in words:
            if " " in w or not typeable(w):
                fail(f"sentence{index}: bad word '{w}'")
            if index > 0 and not any(c in keys for c in w):
                fail(f"sentence{index}: '{w}' uses none of the level's keys")
            share = sum(c in allowed for c in w) / len(w)
            if share < 0.6:
                fail(f"sentence{index}: '{w}' is only {share:.0%} level keys and home row")
            total += len(w)
            inside += sum(c in allowed for c in w)
        share = inside / total
        if share < minimum:
            fail(f"sentence{index}: share {share:.1%} below {minimum:.0%}")
        pure = sum(all(c in allowed for c in w) for w in words)
        own = sum(c in keys for w in words for c in w) / total
        lines.append(f"sentence{index}.QSD: {len(words)} words, {share:.1%} of letters from "
                     f"its keys and the home row ({own:.1%} its own keys alone), {pure} words "
                     f"use nothing else")
    return lines


def is_hangul_word(w):
    return all(0xAC00 <= ord(c) <= 0xD7A3 for c in w)


def sayings(name, text, korean):
    items = [l for l in text.strip().split("\n")] + korean
    check_unique(name, items)
    if len(items) < 60:
        fail(f"{name}: only {len(items)} lines")
    if len(korean) < 30:
        fail(f"{name}: only {len(korean)} Korean lines")
    for s in items:
        if not 1 <= len(s) <= 61 or not typeable(s) or s != s.strip():
            fail(f"{name}: bad line '{s}' ({len(s)} characters)")
    return items


def game_words():
    words = GAME + GAME_KO
    check_unique("game", words)
    # The game reads the first 500 lines; leave room for words the users add.
    if not 400 <= len(words) <= 460:
        fail(f"game: {len(words)} words")
    if len(GAME_KO) * 4 < len(words):
        fail(f"game: only {len(GAME_KO)} Korean words")
    for w in GAME:
        if not (3 <= len(w) <= 10 and w.isascii() and w.isalpha() and w.islower()):
            fail(f"game: bad word '{w}'")
    for w in GAME_KO:
        if not (2 <= len(w) <= 4 and is_hangul_word(w)):
            fail(f"game: bad Korean word '{w}'")
    return words


def files():
    out = {}
    for index, *_ in LEVELS:
        out[f"sentence{index}.QSD"] = WORDS[index]
    out["golden.QSD"] = sayings("golden", GOLDEN, GOLDEN_KO)
    out["proverb.QSD"] = sayings("proverb", PROVERBS, PROVERBS_KO)
    out["game.QSD"] = game_words()
    for title, paragraphs in {**LONG_TEXTS, **LONG_KO}.items():
        for p in paragraphs:
            if not p or not typeable(p) or p != p.strip():
                fail(f"{title}: bad paragraph '{p[:30]}...'")
        out[title + ".QSL"] = paragraphs
    return out


def encode(lines):
    return b"".join(line.encode("cp949") + b"\r\n" for line in lines)


def main():
    report = level_report()
    wanted = files()
    os.makedirs(DATA, exist_ok=True)
    check_only = "--check" in sys.argv
    stale = []
    for name, lines in sorted(wanted.items()):
        path = os.path.join(DATA, name)
        data = encode(lines)
        if check_only:
            with open(path, "rb") as f:
                if f.read() != data:
                    stale.append(name)
        else:
            with open(path, "wb") as f:
                f.write(data)
    for line in report:
        print(line)
    print(f"golden.QSD: {len(wanted['golden.QSD'])} sayings, proverb.QSD: "
          f"{len(wanted['proverb.QSD'])} proverbs, game.QSD: {len(wanted['game.QSD'])} words, "
          f"{len(LONG_TEXTS) + len(LONG_KO)} long texts")
    if stale:
        fail("out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
