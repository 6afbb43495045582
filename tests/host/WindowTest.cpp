// The window, used with real keys and clicks; what counts is what reaches the saved file.

#include "dorvanix/BaseTaxPage.h"
#include "dorvanix/Refusal.h"
#include "mbtax/MainWindow.h"
#include "tests/host/Files.h"

#include <QtTest>
#include <QtWidgets>

#include <csignal>
#include <sys/resource.h>

using testing::HasSubstr;

namespace {

// Tax: 5,723.9025 less 10.8% of 9,838 and of a family tax benefit of 2,065 + 2,752 - 4,500.
const QByteArray kReturn = OneReturn(R"(, "netIncome": 50000, "taxableIncome": 50000, "socialAssistance": 100)", R"(,
    "dependants": [{"name": "Kit", "birthDate": "2012-03-09"},
                   {"name": "Pat", "birthDate": "1990-01-01", "infirm": true, "netIncome": 7720}],
    "forms": {"MB428": {"fld_5841": 0.004}, "T1005": {"fld_6084": "not a year"}, "T1241": {}})");

// What the window gets of a screen of 1366 by 768.
constexpr QSize kSizeOnALaptop(1350, 720);

// Fixture that writes the JSON to a temporary file, opens it in a real MainWindow and drives that
// with simulated input. The helpers look up widgets by object name and send events to whatever has
// the focus, so the window has to be the active one first.
class Window : public testing::Test
{
protected:
    explicit Window(const QByteArray& json = kReturn) : m_path(json)
    {
        m_window.resize(kSizeOnALaptop); // the tests' own screen is smaller
        m_window.show();
        // An ASSERT needs a function returning void, so it sits in Activate and not here. If it
        // fails, GoogleTest skips the test body.
        Activate(m_window);
    }

    static void Activate(QWidget& window)
    {
        window.activateWindow();
        // Activation arrives through the event loop, hence the wait. Without an active window
        // QApplication::focusWidget() is null, and the key helpers would have no target.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
    }

    // Page 0 clicks the row with this text itself, and page n clicks its child n - 1. The text
    // must match exactly at least one row, and the first match is used.
    void Choose(const QString& form, int page = 0)
    {
        auto* list = m_window.findChild<QTreeWidget*>("pageList");
        QTreeWidgetItem* item = list->findItems(form, Qt::MatchExactly | Qt::MatchRecursive).at(0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(page ? item->child(page - 1) : item).center());
    }

    // Relies on every page of the stack being a QScrollArea, since the cast is dereferenced
    // unchecked.
    QScrollArea& Area() { return *qobject_cast<QScrollArea*>(m_window.findChild<QStackedWidget*>()->currentWidget()); }

    // In the open dialog if there is one, else on the page shown.
    template <class Widget = QLineEdit>
    Widget* Find(const QString& name)
    {
        const QWidget* scope = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &Area();
        // Widgets on a tab or page that isn't showing may share the name, so the first visible
        // match is the one the user would see.
        for (Widget* widget : scope->findChildren<Widget*>(name)) {
            if (widget->isVisible())
                return widget;
        }
        // Callers dereference the result at once, so a missing widget ends the test with its name
        // instead of a null pointer.
        throw std::runtime_error("no visible widget " + name.toStdString());
    }

    // Goes to the widget with the focus, as a real key would, so a test has to put the focus in
    // the right place first.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Replaces what the box holds, and stays in it.
    void Type(const QString& name, const QString& text)
    {
        Find<QWidget>(name)->setFocus();
        // Selecting all and deleting also works on the date and masked boxes, which may hold text
        // that can't simply be appended to.
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // Leaving the box with Tab is what makes the window take the text or refuse it, whereas after
    // Type alone the entry is still pending.
    void Enter(const QString& name, const QString& text)
    {
        Type(name, text);
        Press(Qt::Key_Tab);
    }

    void Click(const QString& name)
    {
        QAbstractButton* button = Find<QAbstractButton>(name);
        // Aims at the left end, where a check box or radio button has its indicator. The middle of
        // a wide button with a short label can miss the area that responds.
        QTest::mouseClick(button, Qt::LeftButton, {}, {8, button->height() / 2});
    }

    void OpenWorksheet(const QString& name)
    {
        Find(name)->setFocus();
        Press(Qt::Key_F2);
        // A failure here returns from this helper only, so the test goes on and later lookups
        // search the page instead of the dialog.
        ASSERT_TRUE(QApplication::activeModalWidget());
        Activate(*QApplication::activeModalWidget());
    }

    void CloseWorksheet(QDialogButtonBox::StandardButton button)
    {
        QTest::mouseClick(Find<QDialogButtonBox>({})->button(button), Qt::LeftButton);
        // The dialog may stay open, or another may still be up, so the main window is activated
        // only when no modal widget is left.
        if (!QApplication::activeModalWidget())
            Activate(m_window);
    }

    // Runs an action, answers the message boxes that it opens in turn, and gives their texts.
    std::string Answering(QList<QMessageBox::StandardButton> answers, const std::function<void()>& action)
    {
        std::string texts;
        // A message box runs its own event loop inside action(), so the answer has to come from a
        // timer firing within that loop. The interval is zero, so it looks again whenever the loop
        // is idle.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts += box->text().toStdString();
                // Answers are used in order, and each must be a button that the box has. Once they
                // run out, further boxes are dismissed, so an unexpected one can't hang the run,
                // and its text still shows up in the result.
                answers.isEmpty() ? box->reject() : box->button(answers.takeFirst())->click();
            }
        });
        timer.start();
        action();
        return texts;
    }

    // Saves with Ctrl+S without leaving the current box, then reads the value back from disk. Any
    // message box during the save fails the test. Saving also clears the modified flag, so check
    // isWindowModified() before calling this.
    QJsonValue Saved(const QString& path)
    {
        EXPECT_EQ(Answering({}, [] { Press(Qt::Key_S, Qt::ControlModifier); }), "");
        EXPECT_FALSE(m_window.isWindowModified());
        return At(Contents(m_path.Path()), path);
    }

    std::string Totals() { return m_window.findChild<QLabel*>("totals")->text().toStdString(); }
    std::string MessageText() { return m_window.findChild<QPlainTextEdit*>("messages")->toPlainText().toStdString(); }

    // The order of these three matters: the file has to exist before it is read, and the window is
    // built on the return that was read. Destruction runs the other way round.
    TemporaryReturn m_path;
    ReturnFile m_file = ReturnFile::Read(m_path.Path(), LoadModule());
    MainWindow m_window{m_path.Path(), m_file};
};

TEST_F(Window, AnAmountChangesTheTaxAtOnce)
{
    EXPECT_THAT(Totals(), HasSubstr("4,627.16"));
    Enter("fld_5839", "$1,000");
    EXPECT_EQ(Find("fld_5839")->text(), "1,000.00");
    EXPECT_EQ(Find("fld_after_58330_1")->text(), "1,000.00");
    // 1,000 at 10.8% takes 108 off the 4,627.16 above.
    EXPECT_THAT(Totals(), HasSubstr("4,519.16"));
    EXPECT_TRUE(m_window.isWindowModified());
    EXPECT_EQ(Saved("forms/MB428/fld_5839").toDouble(), 1000);

    Enter("fld_t1_260", "1");
    EXPECT_EQ(Find("fld_t1_260")->text(), "50,000.00") << "the federal return overrules it";
}

TEST_F(Window, TextThatIsNoAmountIsRefusedVisibly)
{
    Enter("fld_5839", "300");
    Enter("fld_5839", "12,5");
    // A change to another line comes between, to show that the refused text and its mark outlast
    // it.
    Enter("fld_5841", "20");
    EXPECT_TRUE(ShowsRefusal(*Find("fld_5839")));
    EXPECT_EQ(Find("fld_5839")->text(), "12,5");
    EXPECT_THAT(MessageText(), HasSubstr("MB428, page 1"));
    // The file keeps the last amount that was taken, not the refused text.
    EXPECT_EQ(Saved("forms/MB428/fld_5839").toDouble(), 300);

    Find("fld_5839")->setFocus();
    // Escape gives up the refused text and brings back the 300 that the line still holds.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(ShowsRefusal(*Find("fld_5839")));
    EXPECT_EQ(Find("fld_5839")->text(), "300.00");
    EXPECT_THAT(MessageText(), Not(HasSubstr("MB428, page 1")));
}

TEST_F(Window, UndoingARefusedEntryDropsTheRefusal)
{
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Escape}) {
        Find("fld_5839")->setFocus();
        // The \r is sent as Return, which submits the text while the focus stays in the box. That
        // leaves the typing there for Ctrl+Z to undo.
        QTest::keyClicks(QApplication::focusWidget(), "x\r");
        EXPECT_THAT(MessageText(), HasSubstr("Not taken"));
        Press(Qt::Key_Z, Qt::ControlModifier);
        Press(key);
        EXPECT_THAT(MessageText(), Not(HasSubstr("Not taken"))) << key;
    }
}

TEST_F(Window, ACountRefusesAFraction)
{
    Choose("MB479", 1);
    // 3.0 is a whole number and is taken as 3, which gives the refused 1.5 a value to fall back
    // on.
    Enter("fld_6099", "3.0");
    Enter("fld_6099", "1.5");
    EXPECT_EQ(Find("fld_6099")->text(), "1.5");
    EXPECT_THAT(Find("fld_6099")->toolTip().toStdString(), HasSubstr("Not a whole number, so the line keeps 3."));
    EXPECT_THAT(MessageText(), HasSubstr("MB479, page 1"));
    EXPECT_EQ(Saved("forms/MB479/fld_6099").toDouble(), 3);
}

TEST_F(Window, TabbingIntoAScrolledPageBringsTheBoxIntoView)
{
    QScrollBar& bar = *Area().verticalScrollBar();
    // Each case starts with its target out of view: Tab from the list enters at the top while the
    // page is scrolled to the end, and Backtab from the messages enters at the bottom while it is
    // scrolled to the start.
    const std::tuple<const char*, Qt::Key, int> cases[] = {{"pageList", Qt::Key_Tab, bar.maximum()},
                                                           {"messages", Qt::Key_Backtab, 0}};
    for (const auto& [from, key, scrolledTo] : cases) {
        m_window.findChild<QWidget*>(from)->setFocus();
        bar.setValue(scrolledTo);
        Press(key);
        const QWidget* box = QApplication::focusWidget();
        EXPECT_TRUE(Area().isAncestorOf(box)) << from;
        // The visible region is clipped by the scroll area, so equal heights mean that no part of
        // the box is cut off.
        EXPECT_EQ(box->visibleRegion().boundingRect().height(), box->height()) << from;
    }
}

TEST_F(Window, TabbingOnANarrowScreenShowsTheWholeBox)
{
    m_window.resize(1008, 552);
    Choose("MB479", 2);
    // The layout settles after the resize. Unless the page really scrolls sideways, the widths
    // checked below would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Area().horizontalScrollBar()->maximum() > 0; }));
    // Stops when Tab carries the focus out of the page, so the page must not trap it.
    for (Press(Qt::Key_Tab); Area().isAncestorOf(QApplication::focusWidget()); Press(Qt::Key_Tab)) {
        if (const auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            EXPECT_EQ(box->visibleRegion().boundingRect().width(), box->width()) << box->objectName().toStdString();
        }
    }
}

TEST_F(Window, TabbingGoesDownEachPageAndChangesNothing)
{
    for (const char* form : {"MB428", "MB428-A", "MB479", "T1005"}) {
        Choose(form);
        int lastTop = 0;
        int visited = 0;
        for (Press(Qt::Key_Tab); Area().isAncestorOf(QApplication::focusWidget()); Press(Qt::Key_Tab), ++visited) {
            const QWidget* box = QApplication::focusWidget();
            SCOPED_TRACE(box->objectName().toStdString());
            // Boxes side by side may differ a little in height, so only a box wholly above the
            // previous top fails. After a box at y 105, one at y 100 that is 20 high has its
            // bottom at 119 and passes.
            EXPECT_GT(box->geometry().bottom(), lastTop);
            EXPECT_EQ(box->visibleRegion().boundingRect().height(), box->height());
            lastTop = box->y();
        }
        // Guards against a loop that ends at once and so checks nothing.
        EXPECT_GE(visited, 8) << form;
    }
    EXPECT_FALSE(m_window.isWindowModified());
    // Amounts are shown with two decimals, and this text is no year, so a box that wrote back what
    // it shows on being left would alter both.
    EXPECT_EQ(Saved("forms/MB428/fld_5841").toDouble(), 0.004);
    EXPECT_EQ(Saved("forms/T1005/fld_6084").toString(), "not a year");
}

TEST_F(Window, WhatIsBeingTypedSurvivesChangingPageAndSaving)
{
    Type("fld_5839", "250");
    // The 250 hasn't been left with Tab or Return, so changing the page has to take it.
    Choose("MB479", 2);
    // Ten characters more than the line keeps, so the saved value is cut to 60.
    Type("fld_rollnumber_1", QString(70, '7'));
    EXPECT_EQ(Saved("forms/MB479/fld_rollnumber_1").toString(), QString(60, '7'));
    EXPECT_EQ(Saved("forms/MB428/fld_5839").toDouble(), 250);
    Type("fld_6110", "9600");
    EXPECT_EQ(Saved("forms/MB479/fld_6110").toDouble(), 9600);
    Choose("T1005");
    QTest::mouseClick(Find("fld_6084"), Qt::LeftButton); // beyond the blanks of its input mask
    QTest::keyClicks(Find("fld_6084"), "2015");
    EXPECT_EQ(Saved("forms/T1005/fld_6084").toString(), "2015");
}

TEST_F(Window, AMaskedBoxIsTakenHoweverItIsLeft)
{
    Choose("T1005");
    // Four ways out of the box: Tab, both Enter keys, and a click into another box. Each year
    // differs from the one before, so each pass is a real change, and the last one clears the
    // line.
    const std::pair<QString, std::function<void()>> cases[] = {
        {"2016", [] { Press(Qt::Key_Tab); }},
        {"2017", [] { Press(Qt::Key_Return); }},
        {"2018", [] { Press(Qt::Key_Enter); }},
        {"", [&] { QTest::mouseClick(Find("fld_rebate"), Qt::LeftButton); }},
    };
    for (const auto& [year, leave] : cases) {
        Type("fld_6084", year);
        leave();
        // Has to come before Saved, which resets the flag for the next pass.
        EXPECT_TRUE(m_window.isWindowModified()) << year.toStdString();
        EXPECT_EQ(Saved("forms/T1005/fld_6084").toString(), year);
    }
}

TEST_F(Window, TheDisabilityBoxReachesTheFederalReturn)
{
    Choose("MB428", 2);
    Click("fld_5844_fld_ws5844_claim");
    EXPECT_EQ(Find("fld_disability")->text(), "6,180.00");
    // The box belongs to an MB428 page, but its answer is stored under the federal data.
    EXPECT_TRUE(Saved("federal/disabilityClaim").toBool());
}

TEST_F(Window, ADependantPickedForADisabilityTransferStays)
{
    Choose("MB428", 2);
    OpenWorksheet("fld_disability_transfer");
    // The second tab is the second transfer, which is why the dependant is saved under the key
    // ending in 2.
    Find<QTabWidget>({})->setCurrentIndex(1);
    QTest::keyClicks(Find<QComboBox>("dependantNo"), "Kit");
    // 1,000 over the 2,112 above which care expenses reduce the 3,605 supplement for a minor.
    Type("careExpenses", "3112");
    CloseWorksheet(QDialogButtonBox::Ok);
    EXPECT_EQ(Find("fld_disability_transfer")->text(), "8,785.00") << "6,180 + 3,605 - 1,000";
    EXPECT_EQ(Saved("federal/disabilityTransferDependantNo2").toInt(), 1);
}

TEST_F(Window, ABoxThatTheCalculationUnticksStaysUnticked)
{
    Choose("MB479", 5);
    // The second click shows that the box still responds in the same way after the calculation has
    // overruled it once.
    for (int click = 0; click < 2; ++click) {
        Click("fld_ws_b61271"); // for seniors only
        EXPECT_FALSE(Find<QCheckBox>("fld_ws_b61271")->isChecked());
    }
}

TEST_F(Window, TheRadioButtonsAnswerTheSocialAssistanceQuestion)
{
    Choose("MB479", 4);
    EXPECT_EQ(Area().findChild<QButtonGroup*>()->checkedButton(), nullptr);
    EXPECT_THAT(MessageText(), HasSubstr("Error: Please choose the answer"));
    for (const int answer : {1, 0, 2}) {
        Click(QString("fld_61255_option_%1").arg(answer));
        // The default of -1 keeps a missing value from passing as answer 0.
        EXPECT_EQ(Saved("forms/MB479/fld_61255_option").toInt(-1), answer);
    }
    EXPECT_THAT(MessageText(), HasSubstr("Error: Field 6130 on page 3 should be greater than 0"));
    Enter("fld_61255", ".4");
    EXPECT_THAT(MessageText(), HasSubstr("shows an amount of 0.40"));
}

TEST_F(Window, ADateIsBlankUntilEnteredAndCanBeCleared)
{
    Choose("T1241");
    auto* box = Find<QDateEdit>("fld_SignDate");
    EXPECT_EQ(box->text().trimmed(), "");
    // Typed without separators. The box shows slashes, while the file stores the date with
    // hyphens.
    Enter("fld_SignDate", "20210412");
    EXPECT_EQ(box->text(), "2021/04/12");

    // A day that February doesn't have is refused, and the file keeps the date from before.
    Enter("fld_SignDate", "2021/02/30");
    EXPECT_TRUE(ShowsRefusal(*box));
    EXPECT_EQ(Saved("forms/T1241/fld_SignDate").toString(), "2021-04-12");

    Type("fld_SignDate", "2000/01/01");
    EXPECT_EQ(Saved("forms/T1241/fld_SignDate").toString(), "2000-01-01");
    EXPECT_FALSE(ShowsRefusal(*box));
    Enter("fld_SignDate", "");
    // A cleared date is stored as null, not as an old or default date.
    EXPECT_TRUE(Saved("forms/T1241/fld_SignDate").isNull());
}

TEST_F(Window, ARefusedDateIsListedUntilItsBoxIsEnteredAgain)
{
    Choose("T1241");
    Enter("fld_SignDate", "soon");
    EXPECT_THAT(MessageText(), HasSubstr("Not taken"));
    Find<QDateEdit>("fld_SignDate")->setFocus();
    EXPECT_THAT(MessageText(), Not(HasSubstr("Not taken")));

    // Return gets the text refused while the focus stays in the box, so the box is the focus
    // widget both when the window closes and when it is activated again.
    QTest::keyClicks(QApplication::focusWidget(), "later\r");
    EXPECT_THAT(Answering({QMessageBox::Cancel}, [&] { m_window.close(); }), HasSubstr("Not taken"));
    Activate(m_window);
    EXPECT_THAT(MessageText(), HasSubstr("Not taken")) << "coming back to the window is not entering the box";
}

TEST_F(Window, TheCalendarChangesADateOnlyWhenOneIsPicked)
{
    Choose("T1241");
    auto* box = Find<QDateEdit>("fld_SignDate");
    const auto downAWeekThen = [&](Qt::Key key) {
        // Six pixels from the right edge is the arrow that drops the calendar down.
        QTest::mouseClick(box, Qt::LeftButton, {}, {box->width() - 6, box->height() / 2});
        ASSERT_TRUE(QApplication::activePopupWidget());
        // Down moves the selection in the calendar by a week. The key after it either leaves the
        // calendar or picks the date.
        QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), key);
        ASSERT_FALSE(QApplication::activePopupWidget());
        Activate(m_window);
    };
    downAWeekThen(Qt::Key_Escape);
    EXPECT_FALSE(m_window.isWindowModified());
    EXPECT_TRUE(Saved("forms/T1241/fld_SignDate").isNull());
    const QDate today = QDate::currentDate();
    downAWeekThen(Qt::Key_Return);
    // Not an exact comparison, because the date may change at midnight between reading today and
    // opening the calendar.
    EXPECT_GE(box->date(), today.addDays(7)) << "a blank box starts from today";

    Enter("fld_SignDate", "2021/04/12");
    downAWeekThen(Qt::Key_Escape);
    EXPECT_EQ(Saved("forms/T1241/fld_SignDate").toString(), "2021-04-12");
    downAWeekThen(Qt::Key_Return);
    EXPECT_EQ(Saved("forms/T1241/fld_SignDate").toString(), "2021-04-19");
}

TEST_F(Window, TheWheelOverADateIsLeftToThePage)
{
    Choose("MB428-A");
    auto* box = Find<QDateEdit>("fld_date_1");
    // One notch of an ordinary wheel. By default a date edit would step its date and accept the
    // event, so an event left unaccepted shows that the box passed it on.
    QWheelEvent wheel({5, 5}, {5, 5}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_NE(box->focusPolicy(), Qt::WheelFocus);
    EXPECT_FALSE(m_window.isWindowModified());
}

TEST_F(Window, AWorksheetCountsOnlyOnceAccepted)
{
    // Cancel comes first, so the checks at the start of the second pass prove that it left neither
    // a change nor a chosen dependant behind.
    for (const auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        EXPECT_FALSE(m_window.isWindowModified());
        OpenWorksheet("fld_infirmdep_amount");
        EXPECT_EQ(Find<QComboBox>("dependantNo")->currentIndex(), 0);
        QTest::keyClicks(QApplication::focusWidget(), "Pat");
        // 8,720 less the net income of 7,720.
        EXPECT_EQ(Find("result")->text(), "1,000.00");
        CloseWorksheet(button);
    }
    EXPECT_EQ(Find("fld_infirmdep_amount")->text(), "1,000.00");
    EXPECT_EQ(Saved("forms/MB428/fld_5820_dep1/dependantNo").toInt(), 2);
}

TEST_F(Window, AWorksheetTakesWhatIsBeingTypedButNotABadAmount)
{
    Choose("MB428", 2);
    // Opens the worksheet by the button inside the box, where OpenWorksheet uses F2.
    QTest::mouseClick(Find("fld_5860")->findChild<QToolButton*>(), Qt::LeftButton);
    ASSERT_TRUE(QApplication::activeModalWidget());
    Activate(*QApplication::activeModalWidget());
    Type("child2", "lots");
    // Return would accept the dialog, but the refused text has to keep it open.
    Press(Qt::Key_Return);
    ASSERT_TRUE(QApplication::activeModalWidget());
    Type("child2", "6000");
    CloseWorksheet(QDialogButtonBox::Ok);
    // The line counts 5,000 at most for a child, while the worksheet keeps the 6,000 as entered.
    EXPECT_EQ(Find("fld_5860")->text(), "5,000.00");
    EXPECT_EQ(Saved("forms/MB428/fld_ws_58600/childAmounts/1").toDouble(), 6000);
}

TEST_F(Window, ClosingAsksAboutWhatIsBeingTyped)
{
    Type("fld_5839", "12,5");
    // Called outside Answering on purpose: the close has to be turned down without a message box,
    // which would wait here for an answer.
    EXPECT_FALSE(m_window.close()) << "the refusal is to be seen first";
    Type("fld_5839", "125");
    EXPECT_THAT(Answering({QMessageBox::Cancel}, [&] { EXPECT_FALSE(m_window.close()); }), HasSubstr("Save"));
    EXPECT_EQ(Contents(m_path.Path()), kReturn);
    Answering({QMessageBox::Save}, [&] { EXPECT_TRUE(m_window.close()); });
    EXPECT_EQ(At(Contents(m_path.Path()), "forms/MB428/fld_5839").toDouble(), 125);
}

TEST_F(Window, AFailedSaveKeepsTheOldFileAndTheChanges)
{
    Enter("fld_5839", "125");

    // As on a disk that fills up part of the way through.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. A process without privileges can't raise its hard limit
    // again.
    const rlimit small{4096, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    bool closed = true;
    // Save answers the question about the changes, and Ok the report of the failure.
    const std::string texts = Answering({QMessageBox::Save, QMessageBox::Ok}, [&] { closed = m_window.close(); });
    // The limit applies to the whole process, so it is lifted before the checks and before later
    // tests write their files.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(texts, HasSubstr("could not be saved: File too large"));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(m_window.isWindowModified());
    EXPECT_EQ(Contents(m_path.Path()), kReturn);
    Answering({QMessageBox::Discard}, [&] { EXPECT_TRUE(m_window.close()); });
}

TEST_F(Window, OpensNoLargerThanTheScreen)
{
    // A second window, because the fixture has already given its own a fixed size.
    MainWindow window(m_path.Path(), m_file);
    window.show();
    const QSize free = window.screen()->availableSize();
    EXPECT_LE(window.frameSize().width(), free.width());
    EXPECT_LE(window.frameSize().height(), free.height());
}

class LowIncomeWindow : public Window
{
protected:
    LowIncomeWindow() : Window(OneReturn(R"(, "netIncome": 20000, "taxableIncome": 20000)")) {}
};

TEST_F(LowIncomeWindow, AWithdrawnDisabilityClaimLeavesNothingBehind)
{
    const QJsonValue results = Saved("results");
    Choose("MB428", 2);
    Click("fld_5844_fld_ws5844_claim");
    EXPECT_EQ(Saved("forms/MB428-A/fld_60720").toDouble(), 1);
    // Turns the claim off in the text of the file, which works only while the file is written with
    // exactly this spacing. Loading it must give the same results as if the claim had never been
    // made.
    const QByteArray withdrawnInTheFile =
        Contents(m_path.Path()).replace(R"("disabilityClaim": true)", R"("disabilityClaim": false)");
    EXPECT_EQ(At(ReturnFile(withdrawnInTheFile, LoadModule()).ToJson(), "results"), results);

    Click("fld_5844_fld_ws5844_claim");
    EXPECT_THAT(Totals(), HasSubstr("1,068.88")); // 10.8% of 20,000 - 9,838 - 265
    EXPECT_EQ(Saved("results"), results);
}

class CoupleWindow : public Window
{
protected:
    CoupleWindow() : Window(Contents(Example("couple"))) {}
};

TEST_F(CoupleWindow, ARefusalOnTheOtherReturnIsListedAndClosingAsksAboutIt)
{
    const auto namesIt = AllOf(HasSubstr("Not taken"), HasSubstr("MB428, page 1 (Return 1: Morgan Sample)"));
    Enter("fld_5839", "12,5");
    // The refusal now belongs to a return that isn't shown, so the message has to say which one it
    // is on.
    Choose("Return 2: Alex Sample");
    EXPECT_THAT(MessageText(), namesIt);
    EXPECT_THAT(Answering({QMessageBox::Cancel}, [&] { EXPECT_FALSE(m_window.close()); }), namesIt);
    EXPECT_THAT(Answering({QMessageBox::Discard}, [&] { EXPECT_TRUE(m_window.close()); }), namesIt);

    m_window.show();
    Activate(m_window);
    // The second return is still the one shown, so the 125 goes there and is read back at index 1.
    // The refusal on the first return remains and is named again, but doesn't stop the save.
    Enter("fld_5839", "125");
    EXPECT_THAT(Answering({QMessageBox::Save}, [&] { EXPECT_TRUE(m_window.close()); }), namesIt);
    EXPECT_EQ(At(Contents(m_path.Path()), "forms/MB428/fld_5839", 1).toDouble(), 125);
}

class AllFormsWindow : public Window
{
protected:
    AllFormsWindow() : Window(Contents(Example("all-forms"))) {}
};

TEST_F(AllFormsWindow, NoPageScrollsSideways)
{
    auto* list = m_window.findChild<QTreeWidget*>("pageList");
    // Several rows of the list can lead to the same page, so pages are counted as distinct
    // widgets.
    QSet<QWidget*> seen;
    for (QTreeWidgetItemIterator item(list, QTreeWidgetItemIterator::Enabled); *item; ++item) {
        list->setCurrentItem(*item);
        // Lets the layout settle before the scroll bar is read.
        QApplication::processEvents();
        EXPECT_EQ(Area().horizontalScrollBar()->maximum(), 0) << Area().widget()->objectName().toStdString();
        seen.insert(Area().widget());
    }
    // A window that had grown to fit its pages would pass the check above for the wrong reason.
    EXPECT_EQ(m_window.size(), kSizeOnALaptop);
    EXPECT_EQ(seen.size(), 17);
}

} // namespace
