"""The page's texts against velmora-calc and the core for every spell, in English and
German, and the language the page takes from the browser or from ?lang=."""

import engines
from page_helpers import (
    CHOOSE_ALL, WINDOW_FAILURES, calc_texts, check, expected_choices, german_not_applicable, offered_indices,
    program_version, wait_ready)


ENTRIES = [("0", "0"), ("20", "3"), ("20.5", "3"), ("1", "1"), ("57", "12"), ("7", "-2"), ("1e3", "0.25")]
GERMAN_ENTRIES = [("20,5", "3"), ("0", "0"), ("33", "2,5"), ("1E3", "4")]
FAILING = [("abc", "3"), ("", "3"), ("20", "x"), ("   ", "1"), ("1e400", "3"), ("20", "1e400"), ("1,000", "2"),
           ("20\t", "3"), ("20\\", "3"), ("20", "3\\")]
GERMAN_FAILING = [("20.5", "3"), ("abc", "3"), ("20,5\\", "3")]


def test_texts(args):
    """Every spell at several entries, in English and in German, against velmora-calc
    for the five texts and against the core for the sentence; every failure as a
    dialog with the core's wording."""
    not_applicable = german_not_applicable(args.ts)
    for query, separator, entries, failing, language in [
            ("", ".", ENTRIES, FAILING, "en"), ("?lang=de", ",", GERMAN_ENTRIES, GERMAN_FAILING, "de")]:
        with engines.session(args.engine, args.site, args.modules) as (site, driver):
            driver.get(site.url + query)
            wait_ready(driver)
            indices = offered_indices(driver)
            check(sorted(indices) == sorted(set(range(48)) - {44}),
                  f"{language}: the menu offers every spell but (712): {sorted(indices)}")
            cases = [(i, c, n) for c, n in entries + failing for i in indices]
            shown = driver.execute_async_script(CHOOSE_ALL, cases)
            expected = expected_choices(args.expected, [(i, c, n, separator, language) for i, c, n in cases])
            calc = {}
            for circle, casts in entries + failing:
                calc[(circle, casts)] = calc_texts(args.calc, circle, casts, separator, indices)
            for (index, circle, casts), page, core in zip(cases, shown, expected):
                where = f"{language} #{index} circle {circle!r} casts {casts!r}"
                row = calc[(circle, casts)].get(index)
                if core["ok"] == "1":
                    check(row is not None, f"{where}: velmora-calc computes it too")
                    check(not page["dialog"], f"{where}: no failure dialog")
                    for name, calc_name in [("description", "description"), ("mana", "mana"),
                                            ("length", "length"), ("castsPer4Hours", "casts_per_4_hours"),
                                            ("total", "total")]:
                        want = row[calc_name] if row else None
                        if language == "de" and want == "N/A":
                            want = not_applicable
                        check(page[name] == want, f"{where}: {name} {page[name]!r}, velmora-calc {want!r}")
                    check(page["sentence"] == core["sentence"],
                          f"{where}: live region {page['sentence']!r}, core {core['sentence']!r}")
                else:
                    check(row is None, f"{where}: velmora-calc fails too")
                    check(page["dialog"], f"{where}: a failure dialog")
                    failures_of = WINDOW_FAILURES[language]
                    want = failures_of.get((circle, casts, index), failures_of.get((circle, casts)))
                    check((page["text"], page["informative"]) == want,
                          f"{where}: dialog {page['text']!r} / {page['informative']!r}, the window's {want}")
                    check(page["sentence"] == "", f"{where}: nothing announced for a failure")
            # The window's sentence, word for word, for cases written out here.
            known = {
                "en": [(11, "20", "3", "(307) Benediction: mana 12, 19 minutes a cast, "
                                       "12 casts in 4 hours, 58 minutes in all")],
                "de": [(11, "20", "3", "(307) Benediction: 12 Mana, 19 Minuten je Zauber, "
                                       "12 Zauber in 4 Stunden, 58 Minuten insgesamt")],
            }[language]
            for index, circle, casts, sentence in known:
                page = driver.execute_async_script(CHOOSE_ALL, [(index, circle, casts)])[0]
                check(page["sentence"] == sentence, f"{language}: sentence {page['sentence']!r}")
            # About in either language gives the program's version ("Version" in German too).
            driver.execute_script("mnuAbout.click()")
            version = driver.find_element("id", "lblVersion").text
            want = "Version " + program_version(args.calc)
            check(version == want, f"{language}: About's {version!r}, velmora-calc's {want!r}")


def test_browser_language(args):
    """A German browser gets the German page without asking, with the comma; an
    English one, or one in a language without a translation, the English page."""
    for language, page_language, circle, length, caption in [
            ("de-DE", "de", "20,5", "1,5", "Zirkelstufe:"), ("de-AT,en", "de", "20,5", "1,5", "Zirkelstufe:"),
            ("en-GB", "en", "20.5", "1.5", "Circle Level:"), ("fr-FR", "en", "20,5", "1,5", "Circle Level:")]:
        with engines.session(args.engine, args.site, args.modules, language=language) as (site, driver):
            driver.get(site.url)
            wait_ready(driver)
            where = f"browser language {language}"
            shown = driver.execute_script("return [document.documentElement.lang, Label2.textContent]")
            check(shown == [page_language, caption], f"{where}: the page's language and caption {shown}")
            choice = driver.execute_async_script(CHOOSE_ALL, [(5, circle, "3")])[0]
            check(choice["length"] == length and not choice["dialog"],
                  f"{where}: (140) at circle {circle!r} lasts {choice['length']!r}")


def test_language_tags(args):
    """Whatever language the page is given, it starts: a locale name is read as the
    tag it names, a tag no language has gives English words with the mark of the
    nearest language there is, and an invalid one English."""
    for asked, page_language, circle, length in [
            ("de_DE", "de", "20,5", "1,5"), ("de_AT.UTF-8", "de", "20,5", "1,5"), ("C", "en", "20.5", "1.5"),
            ("C.UTF-8", "en", "20.5", "1.5"), ("POSIX", "en", "20.5", "1.5"), ("fr_FR@euro", "en", "20,5", "1,5"),
            ("de-DE-!!", "de", "20,5", "1,5"), ("!!", "en", "20.5", "1.5"), ("", "en", "20.5", "1.5")]:
        with engines.session(args.engine, args.site, args.modules) as (site, driver):
            driver.get(site.url + "?lang=" + asked)
            wait_ready(driver)
            where = f"?lang={asked}"
            shown = driver.execute_script("return document.documentElement.lang")
            check(shown == page_language, f"{where}: the page's language {shown}")
            choice = driver.execute_async_script(CHOOSE_ALL, [(5, circle, "3")])[0]
            check(choice["length"] == length and not choice["dialog"],
                  f"{where}: (140) at circle {circle!r} lasts {choice['length']!r}")
