"""Reads the running game through AT-SPI and plays its login and one question by keys.

The names, roles and descriptions checked are what Orca speaks: a failure prints what
the reader would have found instead."""

import subprocess
import sys
import time

import pyatspi

data = sys.argv[1]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "viktorina":
            return app
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def active_window():
    app = game()
    if app is None:
        return None
    for window in app:
        if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
            return window
    return None


def focused(window):
    for node in descendants(window):
        if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRole() != pyatspi.ROLE_PANEL:
            return node
    return None


def wait_for(what, test, seconds=20):
    end = time.time() + seconds
    last = None
    while time.time() < end:
        try:
            last = test()
            if last:
                return last
        except Exception as error:  # the tree changes under the reader
            last = error
        time.sleep(0.2)
    fail("%s: %r" % (what, last))


def window_named(name):
    def test():
        window = active_window()
        return window if window is not None and window.name == name else None
    return wait_for("no active window named %r" % name, test)


def keys(window_name, *names):
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % window_name],
                         capture_output=True, text=True).stdout.split()
    if ids:
        subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], stderr=subprocess.DEVNULL)
    for name in names:
        if name.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "40", name[5:]])
        else:
            subprocess.run(["xdotool", "key", "--delay", "80", name])
        time.sleep(0.3)


def line_of(path, number):
    with open(path, "rb") as file:
        return file.read().decode("cp1251").split("\r\n")[number - 1]


def spoken(node):
    return "%s %r %r" % (node.getRoleName(), node.name, node.description)


# The login window: its combo box has a name and a description, the login button the focus.
login_title = line_of(data + "/system/main/texts8.bt", 3)
login = window_named(login_title)
roles = {node.getRoleName(): node for node in descendants(login)}
combo = roles.get("combo box")
if combo is None or combo.name != "Имя игрока" \
        or combo.description != "Выберите игрока из списка стрелками или введите новое имя":
    fail("the login box is read as %s" % (spoken(combo) if combo else "nothing"))
keys(login_title, "Tab", "type:Ivan", "Return")

# The main window: the pre-selected answer has the focus and the question as its
# description; the notice reads the question and the four answers.
main_title = wait_for("no main window", lambda: (active_window() or login).name.endswith(" Ivan")
                      and active_window().name)


def question_state():
    window = active_window()
    labels = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_LABEL]
    notices = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_NOTIFICATION]
    answers = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_RADIO_BUTTON]
    return window, labels, notices, answers


def question_shown(previous=None):
    def test():
        window, labels, notices, answers = question_state()
        answer = focused(window)
        if answer is None or answer.getRole() != pyatspi.ROLE_RADIO_BUTTON or not answer.description:
            return None
        if answer.description == previous:
            return None
        question = labels[0].name
        if answer.description != question:
            fail("the focused answer carries %r, the question is %r" % (answer.description, question))
        if len(notices) != 1 or not notices[0].getState().contains(pyatspi.STATE_SHOWING):
            return None
        place = [a.name for a in answers].index(answer.name) + 1
        expected = "%s. %s %s Выбран ответ %d." % (
            labels[-2].name, question,
            " ".join("Ответ %d: %s." % (i + 1, a.name) for i, a in enumerate(answers)), place)
        if notices[0].name != expected:
            return None
        return question, answer, notices[0].name
    return test


first, answer, notice = wait_for("the first question is not read out", question_shown())
print("first question: %s | focus: %s | notice: %s" % (first, spoken(answer), notice))
window, labels, notices, answers = question_state()
names = {node.name for node in labels}
if "Ваш счёт: 0" not in names:
    fail("the score is read as one of %r" % sorted(names))

keys(main_title, "2", "Return")
second, answer, notice = wait_for("the next question is not read out", question_shown(first))
if not notice.startswith("Вопрос № 2. "):
    fail("the notice after the answer is %r" % notice)
print("next question: %s | focus: %s | notice: %s" % (second, spoken(answer), notice))

keys(main_title, "F12")
