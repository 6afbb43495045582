// What holds for all seventeen pages.

#include "dorvanix/BaseTaxPage.h"
#include "dorvanix/DoubleLineEdit.h"
#include "dorvanix/PpgWizardPage.h"
#include "dorvanix/StringLineEdit.h"
#include "dorvanix/StyledCheckBox.h"
#include "dorvanix/StyledDateEdit.h"
#include "mbtax/ReturnFile.h"
#include "tests/host/Files.h"

#include <QButtonGroup>
#include <QDialog>

namespace {

// Widgets that show a field other than the one of their name, or of their name without "_1".
const QMap<QString, QString> kOtherFields = {
    {"TaxForm_MB_Credit_tab2/fld_61140_1", "fld_6114"},
    {"TaxForm_T1256_1_tab1/fld_line8", "fld_totalcredit"},
    {"TaxForm_T1256_1_tab1/fld_line9", "fld_CurClaim"},
};

// Counts the connections to a signal of any object. QObject::receivers is protected, and the using
// declaration in the local struct makes its name accessible. The pointer taken there still has the
// type of a QObject member, so it can be called on an object that is no Access. The signal must be
// spelled with the SIGNAL macro.
int Connections(const QObject& sender, const char* signal)
{
    struct Access : QObject
    {
        using QObject::receivers;
    };
    return (sender.*&Access::receivers)(signal);
}

// Works out from the names alone which field a widget should show, independently of the maps that
// the page has built. Worksheet claims are tried first, then the table of exceptions, then the
// widget's own name.
const CField* ExpectedField(const BaseTaxPage& page, const QString& widgetName)
{
    for (CWSBaseData* worksheet : page.m_form->m_worksheets) {
        // The cast to a reference throws if a worksheet with such a widget is of another type, so
        // a mismatch cannot pass unnoticed.
        if (widgetName == worksheet->m_name + "_fld_ws5844_claim")
            return &dynamic_cast<CWSDisabilityAmtData&>(*worksheet).m_claim;
    }
    const QString name = kOtherFields.value(page.objectName() + '/' + widgetName, widgetName);
    // The full name goes first because some fields really end in "_1", such as fld_rent_1. Only
    // when no field has that name is the ending taken as the mark of a second widget for the same
    // field.
    for (const QString& candidate : {name, name.endsWith("_1") ? name.chopped(2) : name}) {
        for (const CField* field : page.m_form->m_fields) {
            if (field->m_name == candidate)
                return field;
        }
    }
    return nullptr;
}

// Checks one pair of maps and answers its size.
template <class Widget, class Field>
int CheckKind(const BaseTaxPage& page, const QHash<QString, Widget*>& widgets, const QHash<Widget*, Field*>& fields,
              const char* signal, bool editable)
{
    // A fresh widget shows how many connections the class makes by itself. Only what exceeds this
    // number was made by the page.
    const int qtsOwnConnections = Connections(Widget(), signal);
    EXPECT_EQ(widgets.size(), fields.size());
    for (const QString& name : widgets.keys()) {
        SCOPED_TRACE(name.toStdString());
        Widget* widget = widgets[name];
        const Field* field = fields.value(widget);
        // The key in the map has to be the object name of a widget on this very page.
        EXPECT_EQ(widget, page.findChild<Widget*>(name));
        EXPECT_EQ(field, ExpectedField(page, name));
        // An editable widget has exactly one connection more, and a calculated one has none. A
        // second binding would show up here as one too many.
        EXPECT_EQ(Connections(*widget, signal), qtsOwnConnections + editable);
        // A field without a name cannot be compared with its widget, so it does not count as shown
        // again.
        const bool showsFieldAgain = !field->m_name.isEmpty() && field->m_name != name;
        // A widget is editable only if its field is not calculated and it is the main widget of
        // that field. A repeated amount therefore belongs among the calculated ones even if its
        // field can be typed elsewhere.
        EXPECT_EQ(editable, !field->m_traits.calculated && !showsFieldAgain);
        // QButtonGroup is not a QWidget and has no isEnabled, so this must not even be compiled
        // for radio groups.
        if constexpr (std::is_base_of_v<QWidget, Widget>) {
            EXPECT_EQ(widget->isEnabled(), editable);
        }
    }
    return widgets.size();
}

// Builds the pages of every form in the all-forms example and binds them to their fields.
class Pages : public testing::Test
{
protected:
    Pages()
    {
        for (const TaxReturn::Form& form : m_file.Return(0).Forms()) {
            const int answer = form.data->getUIPages(m_pages, &m_parent);
            // The answer says whether the form has pages to show, and T4164 is the one without.
            EXPECT_EQ(answer, form.name == "T4164" ? 0 : 1);
        }
        for (BaseTaxPage* page : m_pages) {
            EXPECT_TRUE(page->m_editFloatWidgets.isEmpty()) << "a new page binds nothing";
            // Pages are bound in a separate step after they are built. Without this call the maps
            // that the tests read would stay empty.
            page->InitFieldMaps();
        }
    }

    // The order of these members matters at the end of a test: the list of plain pointers goes
    // first, then the parent widget with the pages below it, and the forms that the pages refer to
    // go last.
    ReturnFile m_file = ReturnFile::Read(Example("all-forms"), LoadModule());
    QWidget m_parent;
    std::list<BaseTaxPage*> m_pages;
};

TEST_F(Pages, BindEveryWidgetOnceToItsField)
{
    // Editable and calculated amounts, check boxes, texts, dates and radio groups.
    const std::vector<std::pair<std::string, std::vector<int>>> expected = {
        {"TaxForm_MB_Tax_tab1", {20, 12, 0, 0, 0, 0}},    {"TaxForm_MB_Tax_tab2", {16, 12, 1, 0, 0, 0}},
        {"TaxForm_MB_Tax_tab3", {13, 15, 0, 0, 0, 0}},    {"TaxForm_MB_428A_tab1", {9, 7, 2, 15, 5, 0}},
        {"TaxForm_MB_Credit_tab1", {15, 14, 4, 1, 0, 0}}, {"TaxForm_MB_Credit_tab2", {11, 10, 1, 16, 0, 0}},
        {"TaxForm_MB_Credit_tab3", {1, 10, 0, 0, 0, 0}},  {"TaxForm_MB_Credit_tab4", {4, 15, 1, 0, 0, 1}},
        {"TaxForm_MB_Credit_tab5", {12, 17, 3, 0, 0, 0}}, {"TaxForm_MB_Sch2_tab1", {8, 6, 1, 0, 0, 0}},
        {"TaxForm_MB_Sch11_tab1", {5, 20, 0, 0, 0, 0}},   {"TaxForm_T1005_tab1", {5, 10, 1, 1, 1, 0}},
        {"TaxForm_T1241New_tab1", {3, 9, 1, 0, 1, 0}},    {"TaxForm_T1256New_tab1", {3, 7, 0, 0, 1, 0}},
        {"TaxForm_T1256_1_tab1", {4, 5, 0, 0, 1, 0}},     {"TaxForm_T1256_2_tab1", {4, 15, 0, 0, 1, 0}},
        {"TaxForm_T1299_tab1", {13, 5, 0, 4, 0, 0}},
    };
    std::remove_const_t<decltype(expected)> found;
    for (const BaseTaxPage* each : m_pages) {
        const BaseTaxPage& page = *each;
        const std::string name = page.metaObject()->className();
        SCOPED_TRACE(name);
        EXPECT_EQ(page.metaObject()->superClass(), &BaseTaxPage::staticMetaObject);
        // The class name ends in the number of the tab, which is a single digit and starts at 1.
        EXPECT_EQ(page.m_pageIndex, name.back() - '0');
        // The six numbers stand in the order of the expected table. The two groups of amounts
        // share a widget class and differ only in whether the user may type.
        const std::vector<int> counts = {
            CheckKind(page, page.m_editFloatWidgets, page.m_editFloatFields, SIGNAL(editingFinished()), true),
            CheckKind(page, page.m_calcFloatWidgets, page.m_calcFloatFields, SIGNAL(editingFinished()), false),
            CheckKind(page, page.m_boolWidgets, page.m_boolFields, SIGNAL(stateChanged(int)), true),
            CheckKind(page, page.m_stringWidgets, page.m_stringFields, SIGNAL(editingFinished()), true),
            CheckKind(page, page.m_dateWidgets, page.m_dateFields, SIGNAL(dateChanged(QDate)), true),
            CheckKind(page, page.m_radioWidgets, page.m_radioFields, SIGNAL(buttonClicked(int)), true),
        };
        // The single buttons of the radio choice are left out because their group is counted
        // instead. The search is for QObject so that it finds the group too. If the sum equals
        // this number, no named widget was forgotten and none sits in two maps.
        const int named = page.findChildren<QObject*>(QRegularExpression(R"(^fld_(?!61255_option_))")).size();
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), named);
        found.emplace_back(name, counts);
    }
    EXPECT_EQ(found, expected);
}

TEST_F(Pages, ShowCountsAndRatesWithTheirOwnDecimals)
{
    std::map<QString, int> found;
    // Boxes with the usual two decimals are skipped, so the map lists the exceptions of all pages
    // together. It is keyed by name only, so a name found on two pages would give one entry.
    for (const DoubleLineEdit* box : m_parent.findChildren<DoubleLineEdit*>()) {
        if (box->m_decimals != 2)
            found[box->objectName()] = box->m_decimals;
    }
    const std::map<QString, int> expected = {
        {"fld_rate", 4},  {"fld_nonref_rate", 4}, {"fld_6095", 0},  {"fld_6097", 0},  {"fld_6099", 0},
        {"fld_60720", 0}, {"fld_60740", 0},       {"fld_60760", 0}, {"fld_line8", 4}, {"fld_line8_1", 4}};
    EXPECT_EQ(found, expected);
}

TEST_F(Pages, OfferAWorksheetForEachMarkedLineAndNoOther)
{
    QStringList found;
    for (BaseTaxPage* page : m_pages) {
        // 0 and 58160 are asked for as well, to show that they open nothing.
        for (const int code : {0, 58080, 58160, 58200, 58400, 58440, 58480, 58600}) {
            QString title;
            QStringList offer;
            for (const DoubleLineEdit* box : page->findChildren<DoubleLineEdit*>()) {
                // Code 0 is no worksheet line, so boxes answering it must not be listed as offers.
                if (code != 0 && box->WorksheetCode() == code)
                    offer << box->objectName();
            }
            if (const QDialog* dialog = page->getWorksheetEditDlg(code, 0, title))
                offer << dialog->metaObject()->className();
            // The list starts with a null entry so that back() is valid even if no page is added.
            // The count includes this entry, which is why 1 is subtracted below.
            std::list<PpgWizardPage*> wizardPages{nullptr};
            const int count = page->getWorksheetEditDlg(code, 0, title, wizardPages);
            EXPECT_EQ(count, static_cast<int>(wizardPages.size()));
            if (wizardPages.back())
                offer << QString::number(count - 1) << wizardPages.back()->metaObject()->className();
            if (!offer.isEmpty())
                found << QString::number(code) + ' ' + offer.join(' ');
        }
    }
    // The order counts: first by page, then by code. An entry reads as code, marked box, and then
    // either the class of the dialog or the number of wizard pages and the class of the last one.
    EXPECT_THAT(found, testing::ElementsAre("58080 fld_age_amount WSAgeAmount_tab1",
                                            "58200 fld_infirmdep_amount 3 WSInfirmDepAmt_Dep",
                                            "58400 fld_caregiver 3 WSCaregiverAmt_Dep",
                                            "58440 fld_disability WS58440_DisabilitySelf_tab1",
                                            "58480 fld_disability_transfer 3 WS58480_DisabilityDepTransfer_tab1",
                                            "58600 fld_5860 WS58600_tab1"));
}

} // namespace
