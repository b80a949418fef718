#!/usr/bin/env python3
"""Writes the practice material that ships with Quill-Stroke into content/data/.

Every file is CP949 text with CR LF line ends. Run from anywhere:

    python3 content/tools/make_practice_data.py          # write the files, print a report
    python3 content/tools/make_practice_data.py --check  # only verify the files on disk

The report lists, for every level word file, the share of letters that come from that
level's keys plus the home row. The script refuses to write material that breaks the
layout the program relies on (spaces in word files, sayings over 61 characters, game
words outside 3 to 10 letters, duplicates, characters CP949 cannot hold).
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
cat dog cow pig hen fox owl bat bee ant elk yak emu eel ape ram ewe horse sheep goat mouse
rabbit tiger lion zebra giraffe monkey donkey camel turtle parrot eagle falcon pigeon
sparrow salmon shark whale dolphin octopus lobster spider beetle hornet squirrel badger
beaver otter walrus penguin panda koala kangaroo gorilla leopard cheetah buffalo moose deer
wolf bear raccoon hamster lizard snake frog toad crab clam snail worm moth wasp
bread butter cheese apple banana cherry grape lemon lime melon mango peach pear plum orange
carrot potato tomato onion garlic pepper cabbage lettuce spinach celery radish pumpkin bean
pea corn rice wheat noodle pasta pizza soup salad sugar salt honey cookie cake pie candy
jelly jam milk cream yogurt coffee tea juice water egg bacon sausage steak chicken turkey
muffin waffle pancake cereal oatmeal almond peanut walnut cashew strawberry
river lake ocean sea island beach desert forest jungle valley canyon meadow hill mountain
cliff cave stone rock sand soil mud clay cloud rain snow storm thunder wind breeze frost
ice fog mist rainbow sunset sunrise moon star planet comet galaxy sky tree leaf branch root
flower rose tulip daisy lily grass moss fern bush seed acorn pine maple oak willow bamboo
table chair sofa bed lamp door window floor wall roof stairs kitchen oven stove fridge sink
spoon fork knife plate bowl cup mug glass bottle kettle pot pan towel soap mirror clock
pillow blanket carpet curtain basket bucket broom candle drawer shelf closet garden fence
gate key lock
book paper pencil pen eraser ruler desk board chalk lesson teacher student school library
letter word sentence story poem page chapter music piano guitar violin drum flute song
dance paint brush canvas camera picture movie radio phone computer keyboard screen printer
run walk jump swim climb sing read write type speak listen think dream laugh smile cry
shout whisper build carry catch throw push pull open close begin finish learn teach travel
visit explore wonder remember forget borrow return share help
happy sad brave calm quiet loud bright dark gentle strong quick slow tiny huge warm cold
fresh clean simple honest clever kind proud lucky funny silly busy lazy early late
train bus car truck bicycle boat ship plane rocket engine wheel road bridge tunnel city
village market harbor castle tower temple palace museum station airport hotel hospital
bakery farm barn tractor
anchor arrow autumn blossom button cabin circle compass crystal diamond feather
festival fountain harvest helmet jacket journey ladder lantern magnet marble needle
orbit pebble pirate puzzle quilt ribbon saddle shadow shelter silver spring summer winter
thimble ticket treasure trumpet umbrella velvet voyage wagon whistle wizard yarn zipper
"""
GAME = GAME.split()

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


def sayings(name, text):
    items = [l for l in text.strip().split("\n")]
    check_unique(name, items)
    if len(items) < 60:
        fail(f"{name}: only {len(items)} lines")
    for s in items:
        if not 1 <= len(s) <= 61 or not typeable(s) or s != s.strip():
            fail(f"{name}: bad line '{s}' ({len(s)} characters)")
    return items


def game_words():
    check_unique("game", GAME)
    if len(GAME) < 400:
        fail(f"game: only {len(GAME)} words")
    for w in GAME:
        if not (3 <= len(w) <= 10 and w.isascii() and w.isalpha() and w.islower()):
            fail(f"game: bad word '{w}'")
    return GAME


def files():
    out = {}
    for index, *_ in LEVELS:
        out[f"sentence{index}.QSD"] = WORDS[index]
    out["golden.QSD"] = sayings("golden", GOLDEN)
    out["proverb.QSD"] = sayings("proverb", PROVERBS)
    out["game.QSD"] = game_words()
    for title, paragraphs in LONG_TEXTS.items():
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
          f"{len(LONG_TEXTS)} long texts")
    if stale:
        fail("out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
