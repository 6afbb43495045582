/*
 * Holds one person's return from loading to results. Load fills the federal data, has the
 * province's manager create the forms and then fills those; Save sends the same Serialize calls
 * the other way and adds the results. The calculation steps are thin calls into the manager, which
 * works in place on the federal data it was given pointers to, so the steps hand nothing to each
 * other directly. Load has to come first, and CalcPersonalAmounts has to open a round because it
 * resets the totals that the manager adds to.
 */
#include "mbtax/TaxReturn.h"

#include "dorvanix/Archive.h"
#include "dorvanix/Netfile.h"

#include <sstream>

namespace {

struct FormKind
{
    // Serves both as the key under "forms" in the file and as the name kept in m_forms.
    const char* name;
    ENUMTYPE_FORM type;
    // Set for a form that is created even when the file does not mention it.
    bool always = false;
};

// In the order of the file, the messages and the filing records.
constexpr FormKind kFormKinds[] = {
    {"MB428", FORM_MB_TAX, true}, {"MB428-A", FORM_MB_428A, true}, {"MB479", FORM_MB_CREDIT, true},
    {"MB(S2)", FORM_MB_SCH2},     {"MB(S11)", FORM_MB_SCH11},      {"T1005", FORM_T1005},
    {"T1241", FORM_T1241},        {"T1256", FORM_T1256},           {"T1256-1", FORM_T1256_1},
    {"T1256-2", FORM_T1256_2},    {"T1299", FORM_T1299},           {"T4164", FORM_T4164},
};

// Turns an absent optional form into the null that the manager takes for "not in the return". The
// pointer leads into the optional itself, so it holds only as long as the form stays there.
template <class Form>
Form* OrNull(std::optional<Form>& form)
{
    return form ? &*form : nullptr;
}

QStringList Texts(const std::list<CString>& messages)
{
    QStringList texts;
    for (const CString& message : messages)
        texts.append(message.Text());
    return texts;
}

void SerializeForms(Archive& archive, const std::vector<TaxReturn::Form>& forms)
{
    for (const TaxReturn::Form& form : forms)
        archive.Object(form.name, [&] { form.data->Serialize(archive); });
}

void SerializeTexts(Archive& archive, const char* key, QStringList& texts)
{
    archive.List(key, texts.size(), [&](int length) {
        for (int index = 0; index < length; ++index)
            archive.Text(Archive::Item(index), texts[index]);
    });
}

} // namespace

QStringList Messages::Labelled() const
{
    QStringList lines;
    for (const QString& text : errors)
        lines.append("Error: " + text);
    for (const QString& text : warnings)
        lines.append("Warning: " + text);
    for (const QString& text : confirmations)
        lines.append("Confirm: " + text);
    return lines;
}

TaxReturn::TaxReturn(ManagerFactory createManager) : m_manager(createManager())
{
    // The manager keeps addresses inside m_federal, so a TaxReturn must not change its place in
    // memory. m_federal is declared before m_manager and is therefore destroyed after it.
    m_manager->m_t1 = &m_federal.t1;
    m_manager->m_depInfo = &m_federal.dependants;
    m_manager->InitTaxStairs();
}

TaxReturn::~TaxReturn()
{
    // The forms go back to the manager that created them. It still exists here, since members are
    // destroyed only after this body has run.
    for (const Form& form : m_forms)
        m_manager->DeleteForm(form.data, true);
}

// Meant to run once per return: m_t2036List and m_forms are appended to and not cleared first.
void TaxReturn::Load(Archive& archive, bool inCouple)
{
    TaxData_T1New& t1 = m_federal.t1;
    m_federal.Serialize(archive);
    t1.m_coupledReturn = inCouple;
    // Being one of a couple forces a spouse, while a person who files alone keeps what the file
    // says.
    t1.m_hasSpouse = t1.m_hasSpouse || inCouple;
    // The list holds addresses of the elements, so t2036 must not grow or shrink after this.
    for (TaxData_T2209_2036& t2036 : m_federal.t2036)
        m_t2036List.push_back(&t2036);

    archive.Object("forms", [&] {
        for (const FormKind& kind : kFormKinds) {
            if (!kind.always && !archive.Holds(kind.name, false))
                continue;
            CTaxData_Form* form = m_manager->CreateForm(kind.type, true);
            form->m_province = t1.m_province;
            form->SetDepInfo(&m_federal.dependants);
            m_forms.push_back({kind.name, form});
        }
        // Stands between creating the forms and reading them: all of them exist by now, and the
        // values in the file are read after whatever this sets.
        m_manager->InitCreditClaims(&t1, nullptr);
        SerializeForms(archive, m_forms);
    });
    m_manager->SyncSharedField(false, FORM_T1, &t1);
    // Save writes the results for the reader of the file. They are calculated again, so nothing is
    // taken from them.
    archive.Skip("results");
}

// Links one way only, so a couple needs a call on each return. The spouse is not owned and must
// live as long as this return uses it.
void TaxReturn::Marry(TaxReturn& spouse)
{
    m_spouse = &spouse;
    m_federal.TakeSpouseFrom(spouse.T1());
}

void TaxReturn::Save(Archive& archive)
{
    m_federal.Serialize(archive);
    archive.Object("forms", [&] { SerializeForms(archive, m_forms); });
    archive.Object("results", [&] { SerializeResults(archive); });
}

void TaxReturn::SerializeResults(Archive& archive)
{
    archive.Number("provincialTax", m_federal.t1.m_provincialTax);
    archive.Number("provincialCredits", m_federal.t1.m_provincialCredits);
    archive.Number("mbFamilyIncome", m_federal.t1.m_mbFamilyIncome);
    Messages messages = CollectMessages();
    SerializeTexts(archive, "errors", messages.errors);
    SerializeTexts(archive, "warnings", messages.warnings);
    SerializeTexts(archive, "confirmations", messages.confirmations);
    // The filing records come as bytes and are decoded as UTF-8 to become text.
    QString netfile = Netfile();
    archive.Text("netfile", netfile);
}

void TaxReturn::SaveNextYear(Archive& archive)
{
    std::vector<Form> imported;
    // The copies in the imported list share their data pointers with m_forms, which still has the
    // forms deleted. The rollover changes the forms themselves, so the question whether one is to
    // be kept is put before it.
    for (const Form& form : m_forms) {
        if (form.data->ShouldBeImported(0, T1().m_province)) {
            form.data->ChangeToNewYearData(false);
            imported.push_back(form);
        }
    }
    archive.Object("forms", [&] { SerializeForms(archive, imported); });
}

// The reset makes a round repeatable: if a round adds 1,000 of tax, a second one without it would
// end at 2,000.
void TaxReturn::CalcPersonalAmounts()
{
    FederalReturn& federal = m_federal;
    // The manager adds to these two totals.
    federal.t1.m_provincialTax = 0;
    federal.t1.m_provincialCredits = 0;
    m_manager->CalcTaxPart1(&federal.t1, OrNull(federal.schedule2), nullptr, OrNull(federal.dividendForm),
                            OrNull(federal.schedule5), OrNull(federal.schedule9), OrNull(federal.schedule11),
                            OrNull(federal.incomeAddForm), nullptr, nullptr, nullptr);
}

void TaxReturn::SyncWithSpouse()
{
    // A single return passes through unchanged, so a round needs no separate case for it.
    if (!m_spouse)
        return;
    m_manager->SyncSpouseSch2(m_spouse->m_manager.get());
    m_manager->SyncSpouseClaims(m_spouse->m_manager.get());
}

void TaxReturn::CalcCredits()
{
    m_manager->CalcCreditForm(&m_federal.t1, nullptr, OrNull(m_federal.schedule5), nullptr);
}

void TaxReturn::CalcTax()
{
    // The pointers in m_t2036List lead to the federal forms, so what the manager writes through
    // them ends up in m_federal.
    m_manager->CalcTaxPart2(&m_federal.t1, OrNull(m_federal.t2203), nullptr, nullptr, nullptr, OrNull(m_federal.t1206),
                            &m_t2036List, OrNull(m_federal.t691), nullptr, nullptr);
}

// The one form that the manager leaves to the host.
void TaxReturn::CalcTuitionRebate()
{
    // The T1005 is optional, and without one the loop does nothing.
    for (const Form& form : m_forms) {
        if (form.data->m_formType == FORM_T1005)
            form.data->Calculate();
    }
}

void TaxReturn::FormEdited(const CTaxData_Form& form)
{
    TaxData_T1New& t1 = m_federal.t1;
    // The edited form is named as the source, so its values are the ones passed on.
    m_manager->SyncSharedField(false, form.m_formType, &t1);

    // The federal return says whose disability amounts are transferred, and would undo a choice made on a worksheet.
    const std::array federalChoices{&t1.m_disabilityTransferDependantNo1, &t1.m_disabilityTransferDependantNo2,
                                    &t1.m_disabilityTransferDependantNo3};
    // Only transfer worksheets use up a slot, in their order on the form. Two of them, for
    // dependants 2 and 3, set the first choice to 2 and the second to 3 and leave the third alone.
    // A fourth would make at() throw std::out_of_range.
    std::size_t slot = 0;
    for (const CWSBaseData* worksheet : form.m_worksheets) {
        if (const auto* transfer = dynamic_cast<const CWSDisabilityTransferAmtData*>(worksheet))
            *federalChoices.at(slot++) = transfer->m_dependantNo;
    }
}

QString TaxReturn::FullName() const
{
    CString name;
    T1().ConstructFullName(name);
    // Trims the ends and joins runs of spaces, so a missing first name leaves "Example" and not "
    // Example".
    return name.Text().simplified();
}

Messages TaxReturn::CollectMessages()
{
    std::list<CString> errors, warnings, confirmations;
    // Checks run form by form, then across the forms, then across the couple. They look at the
    // current values, so the return should be calculated first.
    for (const Form& form : m_forms) {
        form.data->Validate(0, errors);
        form.data->Warning(warnings);
    }
    TaxData_Sch11* schedule11 = OrNull(m_federal.schedule11);
    m_manager->WarningCrossForm(warnings, &m_federal.t1, OrNull(m_federal.schedule2), 0, 0, schedule11, 0, 0);
    if (m_spouse)
        m_manager->WarningCouple(warnings, m_spouse->m_manager.get());
    m_manager->ConfirmationMessages(0, schedule11, confirmations);
    return {Texts(errors), Texts(warnings), Texts(confirmations)};
}

QByteArray TaxReturn::Netfile()
{
    std::ostringstream records;
    // One stream and one line counter are shared by the forms, so a form's records continue where
    // those of the form before it stopped.
    int lineCount = 0;
    NetfileGenObjParamStru param{&records, &lineCount, {}};
    for (const Form& form : m_forms)
        form.data->WriteNetfile(0, param);
    return QByteArray::fromStdString(records.str());
}
