"""The cats' voices."""

from synth import flutter, series, swell, voice, wobble


def meow(seconds, pitch, vowels, throat, brightness=0.8, vibrato=0.008):
    sung = voice(seconds, wobble(seconds, pitch, 13, vibrato), vowels, throat, brightness)
    return swell(sung, seconds * 0.15, seconds * 0.45)


def meows():
    return {
        "meow_01": meow(0.32, (520, 690, 670, 590, 470), "miaau", 1.6),  # plain and friendly
        "meow_02": meow(0.19, (880, 1120, 1080, 900), "mieu", 2.0, 0.6),  # a kitten's mew
        "meow_03": meow(0.36, (310, 390, 370, 330, 270), "maaou", 1.3),  # a big tom
        "meow_04": flutter(meow(0.28, (430, 450, 540, 740), "muue", 1.6), 30, (0.85, 0.8, 0.1)),  # a trill
        "meow_05": meow(0.29, (590, 550, 620, 860), "meaai", 1.7),  # a question
        "meow_06": series(0.14, (meow(0.12, (700, 840, 760), "mie", 1.8),
                                 meow(0.17, (790, 950, 720), "mau", 1.8))),  # two quick chirps
        "meow_07": flutter(meow(0.30, (440, 500, 430, 370), "meao", 1.45, 1.2), 68, 0.55),  # husky
        "meow_08": meow(0.38, (760, 720, 600, 500, 440), "miaouu", 1.55, 0.5),  # a sleepy sigh
        "meow_09": meow(0.15, (560, 720, 640), "mea", 1.75, 1.1),  # a curt yip
        "meow_10": meow(0.36, (620, 810, 830, 800, 690), "miaao", 1.85, 0.9, (0, 0.03, 0.05)),  # a singer
    }
