#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpus of the fuzz targets, fuzz/corpus/<target>/<seed>: the files of the
unit tests' tables, one of each kind of damage, as the program finds them on the disk.
Run it again after changing a seed here; the fuzzers' own finds are never committed."""
import os
import shutil
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def text_file(*lines, encoding="utf-8"):
    """Lines as the program writes them: every line ended by CR LF."""
    return "".join(line + "\r\n" for line in lines).encode(encoding)


def history_line(start, end, total, run):
    return f"{start} ||| {end} ||| {total} ||| {run}"


TOP = history_line("18.09.2005---09:05:03", "18.09.2005---17:45:10", "012 : 03 : 20 : 45",
                   "000 : 08 : 40 : 07")
OLDER = history_line("17.09.2005---08:00:00", "17.09.2005---16:00:00", "001 : 00 : 00 : 00",
                     "000 : 08 : 00 : 00")

# The checkpoint Beh.txt: two slots of 4 KiB, each the eight lines, a sequence number, the
# CRC-32 of those nine lines and a line of spaces up to the slot's size.
SLOT = 4096


def checkpoint_lines(run="000 : 08 : 40 : 07", time="17:45:10", start_date="18.09.2005"):
    return [start_date, "09:05:03", "001 : 00 : 00 : 00", run, "18.09.2005", time, "False",
            OLDER]


def slot(lines, sequence):
    record = lines + [str(sequence)]
    body = text_file(*record)
    checksum = "%08x" % (zlib.crc32(body) & 0xFFFFFFFF)
    used = len(body) + len(checksum) + 2 + 2
    return body + text_file(checksum, " " * (SLOT - used))


def torn(rewritten, was, length):
    return rewritten[:length] + was[length:]


def seeds():
    newer = checkpoint_lines()
    older = checkpoint_lines("000 : 08 : 39 : 07", "17:44:10")
    return {
        "fuzz_history_line": {
            "two_runs": text_file(TOP, OLDER),
            "other_date_forms": text_file(
                history_line("9/18/2005---09:05:03 AM", "9/18/2005---05:45:10 PM",
                             "100 : 00 : 00 : 00", "000 : 08 : 40 : 07"),
                history_line("2005-09-17---08:00:00", "2005-09-17---09:00:00",
                             "100 : 00 : 00 : 00", "000 : 01 : 00 : 00"),
                history_line("16.9.2005---8:00:00", "16.9.2005---9:00:00",
                             "100 : 00 : 00 : 00", "000 : 01 : 00 : 00")),
            "junk_lines": text_file(
                "", "Tempik 2.1",
                history_line("31.02.2025---10:00:00", "31.02.2025---11:00:00",
                             "100 : 00 : 00 : 00", "000 : 01 : 00 : 00"),
                history_line("01.02.2025---10:00:00", "01.02.2025---11:00:00",
                             "100 : 00 : 00 : 00", "hodina"),
                history_line("01.02.2025---10:00:00", "01.02.2025---25:00:00",
                             "100 : 00 : 00 : 00", "000 : 01 : 00 : 00"),
                "01.02.2025---10:00:00 ||| 01.02.2025---11:00:00"),
            "exit_before_first_tick": text_file(
                history_line("02.02.2025---10:00:00", "02.02.2025---10:00:00",
                             "000 : 00 : 00 : 00", ""),
                history_line("02.02.2025---10:00:00", "02.02.2025---10:00:00",
                             "000 : 00 : 00 : 00", "").rstrip()),
            "clock_set_back_and_summer_time": text_file(
                history_line("02.02.2025---10:00:00", "02.02.2025---09:00:00",
                             "100 : 00 : 00 : 00", "000 : 00 : 30 : 00"),
                history_line("30.03.2025---02:30:00", "26.10.2025---02:30:00",
                             "210 : 00 : 00 : 00", "209 : 23 : 00 : 00")),
            "windows_1250_lone_lf": ("16.9.2005---8:00:00 odp. ||| 16.9.2005---9:00:00 ||| "
                                     "100 : 00 : 00 : 00 ||| 000 : 01 : 00 : 00\n").encode("cp1250"),
            "utf16": b"\xff\xfe" + (TOP + "\r\n").encode("utf-16-le"),
        },
        "fuzz_settings_file": {
            "all_well": text_file("/opt/tempik/Data/Skiny/Hodiny.bmp",
                                  "/opt/tempik/Data/Alarm.mid", "005 : 00 : 00 : 00", "False"),
            "two_lines": text_file("a", "b"),
            "empty": b"",
            "unreadable_total": text_file("a", "b", "12 dni", "False"),
            "long_total_with_control_characters": text_file(
                "a", "b", "7" * 3000 + "\r\x01", "False"),
            "five_lines": text_file("1", "2", "3", "False", "junk"),
            "byte_order_mark": b"\xef\xbb\xbf" + text_file("Skiny/Č.bmp", "b.mid",
                                                          "1234 : 05 : 06 : 07", "True"),
            "windows_1250": text_file("C:\\Tempík\\Hodiny.bmp", "Budík.mid",
                                      "012 : 03 : 20 : 45", "True", encoding="cp1250"),
        },
        "fuzz_saved_times": {
            "entries": text_file("2005.09.18  |||||  00:01:23,4  |||||  ",
                                 "2005.09.18  |||||  01:02:03,4  |||||  " + "x" * 30,
                                 "2005.09.18  |||||  100:00:00,0  |||||  maraton"),
            "short_date": text_file("18.9.2005  |||||  1:02:03,4  |||||  x"),
            "separator_in_note": text_file("2005.09.18  |||||  00:00:01,0  |||||  a  |||||  b"),
            "one_separator": text_file("2005.09.18  |||||  00:00:01,0"),
            "no_separator": text_file("poznámka", ""),
            "bad_times": text_file("2005.09.18  |||||  01:02:03.4  |||||  full stop",
                                   "2005.09.18  |||||  01:60:00,0  |||||  ",
                                   "2005.09.18  |||||  01:00:60,0  |||||  ",
                                   "2005.09.18  |||||  01:02:03,45  |||||  ",
                                   "2005.09.18  |||||   01:02:03,4   |||||  blanks"),
            "windows_1250": text_file("2005.09.18  |||||  00:01:23,4  |||||  běh přes kopec",
                                      encoding="cp1250"),
        },
        "fuzz_duration": {
            "zero": b"000 : 00 : 00 : 00",
            "example": b"012 : 03 : 20 : 45",
            "1000_days": b"1234 : 05 : 06 : 07",
            "nine_digit_days": b"999999999 : 23 : 59 : 59",
            "garbage": b"abc",
            "hours_out_of_range": b"000 : 24 : 00 : 00",
            "one_digit_minutes": b"000 : 00 : 0 : 00",
            "sign": b"-01 : 00 : 00 : 00",
        },
        "fuzz_checkpoint": {
            "new_file": slot(newer, 1) + slot(newer, 1),
            "newer_in_second_slot": slot(older, 2) + slot(newer, 3),
            "torn_inside_run_time": torn(slot(newer, 4), slot(older, 2), 54) + slot(older, 3),
            "one_byte_changed": slot(newer, 6).replace(b"40 : 07", b"41 : 07") + slot(older, 5),
            "sector_of_zeros": b"\0" * 512 + slot(newer, 6)[512:] + slot(older, 5),
            "impossible_date": slot(checkpoint_lines(start_date="31.02.2005"), 9)
                               + slot(older, 3),
            "both_slots_torn": torn(slot(newer, 4), slot(older, 2), 54)
                               + torn(slot(newer, 5), slot(older, 3), 77),
            "cut_inside_second_slot": slot(newer, 4) + slot(older, 3)[:100],
            "plain_eight_lines": text_file(*newer),
            "nine_plain_lines": text_file(*newer, "x"),
            "first_run_seven_lines": text_file(*newer[:7]),
            "garbage": text_file("18.09.2005", "x" * 5000 + "\t"),
        },
        "fuzz_command_line": {
            "none": b"",
            "help": b"--help\0",
            "version": b"-v\0",
            "show": b"--show\0",
            "quit": b"--quit\0",
            "qt_options": b"-platform\0offscreen\0-style=Fusion\0--show\0",
            "unknown_option": b"--hide\0",
            "unknown_with_help": b"--help\0--bogus\0",
            "argument": b"Historie.txt\0",
            "show_and_quit": b"--show\0--quit\0",
            "option_value": b"--show=now\0",
        },
        # The last byte picks the file: 0 pocitac.txt, 1 a behy-YYYY.txt, 2 a file name.
        "fuzz_shared_files": {
            "computer": COMPUTER + b"\0",
            "computer_not_running": COMPUTER.replace(RUN_LINE + b"\n", b"\n") + b"\0",
            "computer_hostile_name":
                COMPUTER.replace(b"Notebook", b"Note\x1b[31mbook\xe2\x80\xae") + b"\0",
            "computer_later_version": COMPUTER + b"color=blue\n\0",
            "runs": RUNS + b"\1",
            "runs_cut": RUNS[:-20] + b"\1",
            "runs_crlf": RUNS.replace(b"\n", b"\r\n") + b"\1",
            "runs_other_format": b"tempik-runs 2\n" + RUN_LINE + b"\n\1",
            "name_year": b"behy-2026.txt\2",
            "name_syncthing_conflict": b"behy-2026.sync-conflict-20261218-101010-ABCDEFG.txt\2",
            "name_nextcloud_conflict": b"pocitac (conflicted copy 2026-12-18 101010).txt\2",
            "name_syncthing_temporary": b".syncthing.behy-2026.txt.tmp\2",
        },
        "fuzz_instance_request": {
            "show": b"show\ntoken_1\n",
            "show_without_token": b"show\n\n",
            "show_strange_token": b"show\nbad token\n",
            "quit": b"quit\n\n",
            "status": b"status\n\n",
            "alarm_at": b"alarm-at\n07:30:00\n",
            "alarm_in": b"alarm-in\n01:30:05\n",
            "shutdown_at": b"shutdown-at\n23:59:59 poweroff\n",
            "reboot_in": b"shutdown-in\n00:10:00 reboot\n",
            "logout_at": b"shutdown-at\n22:00:00 logout\n",
            "cancel_alarm": b"cancel\nalarm\n",
            "cancel_shutdown": b"cancel\nshutdown\n",
            "hour_24": b"alarm-at\n24:00:00\n",
            "countdown_of_nothing": b"alarm-in\n00:00:00\n",
            "three_lines": b"quit\n\n\n",
            "status_answer": (b'{"version":1,"run_start":"2005-09-18T09:05:03+02:00",'
                              b'"running_s":31207,"total_s":1049245,'
                              b'"alarm":{"at":"2005-09-18T18:00:00+02:00"},'
                              b'"shutdown":{"at":"2005-09-18T23:00:00+02:00","action":"reboot"}}'),
            "status_answer_nothing_set": (b'{"version":1,"run_start":"2005-09-18T09:05:03Z",'
                                          b'"running_s":0,"total_s":0,"alarm":null,'
                                          b'"shutdown":null}'),
        },
        "fuzz_run_facts": {
            "two_runs": text_file(
                "3600;3600;system;2005-09-18=3600 ||| " + TOP,
                "28800;0;recovered; ||| " + OLDER),
            "a_night_asleep": text_file(
                "21600;36000;closed;2005-09-18=7200,2005-09-19=28800 ||| " + TOP),
            "kept_as_they_are": text_file(
                "60;0;hibernated; ||| " + TOP, "smetí", "",
                "1;0;closed; ||| " + OLDER, "28800;0;closed; ||| " + OLDER,
                "60;120;closed;2005-09-18=60 ||| " + OLDER,
                "60;120;closed;2005-09-19=60,2005-09-18=60 ||| " + OLDER,
                "-60;0;closed; ||| " + OLDER, "60;60;closed;=60 ||| " + OLDER,
                "60;0;running; ||| "),
            "long_counts": text_file(
                "999999999999;999999999999;running;9999-12-31=999999999999 ||| " + TOP),
        },
    }


# The shared folder's files: a run line, a computer's pocitac.txt and a year's runs.
RUN_LINE = b"2026-12-18T08:00:00+01:00;2026-12-18T09:00:00+01:00;3600;3000;600;running;2026-12-18=600"
COMPUTER = (b"tempik-computer 1\nname=Notebook\ntotal_s=7200\nupdated=2026-12-18T09:00:00+01:00\n"
            b"running=" + RUN_LINE + b"\n")
RUNS = (b"tempik-runs 1\n"
        b"2026-12-17T23:00:00-05:30;2026-12-18T02:00:00-05:30;10800;7200;3600;system;"
        b"2026-12-17=1800,2026-12-18=1800\n"
        b"2005-09-18T21:00:00+00:00;2005-09-19T03:00:00+00:00;21600;;;;\n")


def main():
    for target, files in seeds().items():
        folder = os.path.join(CORPUS, target)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        for name, content in files.items():
            with open(os.path.join(folder, name), "wb") as out:
                out.write(content)


if __name__ == "__main__":
    main()
