/*
 * Builds a worksheet page row by row and keeps its results current. The input rows write each
 * change to the draft and call Recalculate, which calculates the draft and then refreshes the
 * result boxes through the functions stored by AddResult. The handlers hold references, so the
 * draft and its fields must live as long as the widgets can signal. m_draft has to be set before
 * the first change, because Recalculate uses it unchecked.
 */
#include "dorvanix/PpgWizardPage.h"

#include "dorvanix/DoubleLineEdit.h"
#include "dorvanix/Refusal.h"
#include "dorvanix/StyledCheckBox.h"
#include "dorvanix/Worksheets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QWheelEvent>

namespace {

// A list that the mouse wheel changes only while it has the focus.
class DependantChoice : public QComboBox
{
public:
    explicit DependantChoice(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        // An ignored wheel event goes on to the parent widget, so a surrounding scroll area can
        // still scroll.
        if (hasFocus())
            QComboBox::wheelEvent(event);
        else
            event->ignore();
    }
};

} // namespace

PpgWizardPage::PpgWizardPage(QWidget* parent) : QWidget(parent), m_rows(new QFormLayout(this)) {}

void PpgWizardPage::AddNote(const QString& text)
{
    m_rows->addRow(new QLabel(text, this));
}

void PpgWizardPage::AddDependant(const QString& label, CWSDependantData& draft)
{
    auto* choice = new DependantChoice(this);
    choice->setObjectName("dependantNo");
    choice->addItem(tr("(nobody)"));
    // "(nobody)" takes index 0, so each later index equals the dependant's number. The loop ends
    // at the first number that FindDependant does not know, which is 1 when there is no list.
    for (int number = 1; const DependantItemStruct* dependant = FindDependant(draft.m_depInfo, number); ++number)
        choice->addItem(dependant->m_name.isEmpty() ? tr("Dependant %1").arg(number) : dependant->m_name);
    // Done before connecting, so a draft whose dependant is not found shows "(nobody)" without its
    // number being overwritten.
    choice->setCurrentIndex(draft.Dependant() ? draft.m_dependantNo : 0);
    connect(choice, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, &draft](int number) {
        draft.m_dependantNo = number;
        Recalculate();
    });
    m_rows->addRow(label, choice);
}

void PpgWizardPage::AddFlag(const char* name, const QString& label, CBoolField& field)
{
    auto* box = new StyledCheckBox(label, this);
    box->setObjectName(name);
    box->ShowValue(field.m_value);
    connect(box, &QCheckBox::toggled, this, [this, &field](bool ticked) {
        field = ticked;
        Recalculate();
    });
    m_rows->addRow(box);
}

void PpgWizardPage::AddAmount(const char* name, const QString& label, CFloatField& field)
{
    auto* box = new DoubleLineEdit(this);
    box->setObjectName(name);
    box->ShowValue(field);
    connect(box, &QLineEdit::editingFinished, this, [this, box, &field] {
        // Without an accepted entry the field is assigned its own value and so stays the same.
        field = box->TakeEntry().value_or(field);
        Recalculate();
    });
    m_rows->addRow(label, box);
}

void PpgWizardPage::AddResult(const char* name, const QString& label, std::function<double()> amount)
{
    auto* box = new DoubleLineEdit(this);
    box->setObjectName(name);
    box->setEnabled(false);
    // Only stored here, so the box stays blank until the first Recalculate.
    m_showResults.push_back([box, amount = std::move(amount)] { box->ShowValue(amount()); });
    m_rows->addRow(new QLabel(label, this), box);
}

bool PpgWizardPage::TakeEntries()
{
    for (DoubleLineEdit* box : findChildren<DoubleLineEdit*>()) {
        // Runs the handler from AddAmount at once, which takes what is still being typed. Result
        // boxes are found too, but have no such handler.
        emit box->editingFinished();
        if (ShowsRefusal(*box)) {
            // Stops at the first refused box and puts the focus there; the boxes after it are not
            // taken in this call.
            box->setFocus();
            return false;
        }
    }
    return true;
}

void PpgWizardPage::Recalculate()
{
    // Has to precede the loop, so that the results are read from the recalculated draft.
    m_draft->Calculate();
    for (const auto& show : m_showResults)
        show();
}
