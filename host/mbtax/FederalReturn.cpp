/*
 * Moves the federal side of a return to or from an Archive, with one list of keys that serves both
 * loading and saving. Each value goes in by reference: a reading archive replaces it, a writing
 * one puts it out and leaves it as it was. Serialize takes the dependants first, then the
 * "federal" object, then the forms that a return may lack. For a couple, TakeSpouseFrom afterwards
 * overwrites the spouse figures with those of the other return.
 */
#include "mbtax/FederalReturn.h"

#include "dorvanix/Archive.h"

namespace {

// Holds answers for both directions: a reader says whether the key is in the file, a writer
// whether the form exists. So a form is created only if the file names it, and a form that does
// not exist leaves no key behind.
template <class Form, class Members>
void Optional(Archive& archive, const char* key, std::optional<Form>& form, Members members)
{
    if (!archive.Holds(key, form.has_value()))
        return;
    // Only loading gets here without a form. When saving, an emplace would replace the filled form
    // with an empty one.
    if (!form)
        form.emplace();
    archive.Object(key, [&] { members(*form); });
}

template <class Item, class Members>
void Objects(Archive& archive, const char* key, std::vector<Item>& items, Members members)
{
    archive.List(key, static_cast<int>(items.size()), [&](int length) {
        // When loading, length is that of the list in the file, and the new items start with their
        // default values. When saving, it is the size just passed in, and nothing changes.
        items.resize(length);
        for (int index = 0; index < length; ++index)
            archive.Object(Archive::Item(index), [&] { members(items[index]); });
    });
}

void BirthDate(Archive& archive, QDate& date)
{
    archive.Date("birthDate", date);
    // A key that the file lacks leaves the date as it was, and a QDate that was never set is
    // invalid, so a missing birth date is caught here too.
    if (!date.isValid())
        archive.Fail("birthDate", "is required");
}

void DayCount(Archive& archive, const char* key, double& days)
{
    // The form counts days in a double, the file in whole numbers. The cast drops a fraction, and
    // the field takes the result back even when saving: 182.9 is written as 182 and is 182 from
    // then on.
    int wholeDays = static_cast<int>(days);
    archive.Whole(key, wholeDays, 0, kDaysInReturnYear);
    days = wholeDays;
}

void Province(Archive& archive, ENUMTYPE_PROVINCE& province)
{
    // A province not yet set stands as Manitoba, so a file without the key gets PROVINCE_MB.
    QString letters = Global_Provs_Info[province == PROVINCE_NONE ? PROVINCE_MB : province].m_letters;
    archive.Text("province", letters);
    // The search starts at row 1, so the letters of row 0 are not accepted from a file.
    const auto row = std::find_if(std::begin(Global_Provs_Info) + 1, std::end(Global_Provs_Info),
                                  [&](const ProvsInfoStru& info) { return letters == info.m_letters; });
    if (row == std::end(Global_Provs_Info))
        archive.Fail("province", "must be the two letters of a province or territory, such as \"MB\"");
    // The table is indexed by the enum, so a row's position is its province. The two must keep the
    // same order.
    province = static_cast<ENUMTYPE_PROVINCE>(row - Global_Provs_Info);
}

void SerializeDependant(Archive& archive, DependantItemStruct& dependant)
{
    archive.Text("name", dependant.m_name);
    BirthDate(archive, dependant.m_birthDate);
    // The bounds are the first and last relationships allowed, so this depends on the order of the
    // enum: a value added outside them would be refused.
    archive.Whole("relationship", dependant.m_relationship, RELATIONSHIP_OTHER, RELATIONSHIP_GRANDMOTHER);
    archive.Flag("infirm", dependant.m_infirm);
    archive.Number("netIncome", dependant.m_netIncome);
    archive.Number("medicalExpenses", dependant.m_medicalExpenses);
}

// The order of these calls is the order of the keys in a saved file. Loading finds each key by
// name, so there the order is free. Renaming a key makes files with the old one fail, because the
// reader refuses a key that nobody asks for.
void SerializePerson(Archive& archive, TaxData_T1New& t1)
{
    archive.Text("firstName", t1.m_firstName);
    archive.Text("lastName", t1.m_lastName);
    archive.Text("sin", t1.m_sin);
    archive.Text("address", t1.m_address);
    Province(archive, t1.m_province);
    BirthDate(archive, t1.m_birthDate);
    archive.Flag("maritalChange", t1.m_maritalChange);
    archive.Flag("widowedInTaxYear", t1.m_widowedInTaxYear);
    archive.Flag("immigrant", t1.m_immigrant);
    DayCount(archive, "basicProrateDays", t1.m_basicProrateDays);
    DayCount(archive, "amountProrateDays", t1.m_amountProrateDays);
    DayCount(archive, "baseProrateDays", t1.m_baseProrateDays);
}

void SerializeIncome(Archive& archive, TaxData_T1New& t1)
{
    archive.Number("netIncome", t1.m_netIncome);
    archive.Number("taxableIncome", t1.m_taxableIncome);
    archive.Number("netIncomeAddition", t1.m_netIncomeAddition);
    archive.Number("mb479NetIncomeDeduction", t1.m_mb479NetIncomeDeduction);
    archive.Number("uccb", t1.m_uccb);
    archive.Number("uccbRepayment", t1.m_uccbRepayment);
    archive.Number("rdspIncome", t1.m_rdspIncome);
    archive.Number("rdspRepayment", t1.m_rdspRepayment);
    archive.Number("dividendAmount", t1.m_dividendAmount);
    archive.Number("partnershipIncome", t1.m_partnershipIncome);
    archive.Number("businessIncome", t1.m_businessIncome);
    archive.Number("professionalIncome", t1.m_professionalIncome);
    archive.Number("socialAssistance", t1.m_socialAssistance);
    archive.Number("rentAssist", t1.m_rentAssist);
    archive.Flag("hasMbT5007", t1.m_hasMbT5007);
}

void SerializeClaims(Archive& archive, TaxData_T1New& t1)
{
    archive.Number("cppEmployment", t1.m_cppEmployment);
    archive.Number("cppEmploymentRc269", t1.m_cppEmploymentRc269);
    archive.Number("cppSelfEmployment", t1.m_cppSelfEmployment);
    archive.Number("eiPremiums", t1.m_eiPremiums);
    archive.Number("eiSelfEmployment", t1.m_eiSelfEmployment);
    archive.Number("volunteerFirefighter", t1.m_volunteerFirefighter);
    archive.Number("searchRescueVolunteer", t1.m_searchRescueVolunteer);
    archive.Number("adoptionExpenses", t1.m_adoptionExpenses);
    // The worksheet lists its own keys, in an object nested within "federal".
    archive.Object("adoptionWorksheet", [&] { t1.m_adoptionWorksheet.Serialize(archive); });
    archive.Number("pensionAmount", t1.m_pensionAmount);
    archive.Flag("disabilityClaim", t1.m_disabilityClaim);
    archive.Number("disabilityAmount", t1.m_disabilityAmount);
    // The numbers are checked against m_depInfo, which the FederalReturn constructor points at its
    // own dependants. Those must be loaded before this runs.
    SerializeDependantNo(archive, "disabilityTransferDependantNo1", t1.m_disabilityTransferDependantNo1, t1.m_depInfo);
    SerializeDependantNo(archive, "disabilityTransferDependantNo2", t1.m_disabilityTransferDependantNo2, t1.m_depInfo);
    SerializeDependantNo(archive, "disabilityTransferDependantNo3", t1.m_disabilityTransferDependantNo3, t1.m_depInfo);
    archive.Number("studentLoanInterest", t1.m_studentLoanInterest);
    archive.Number("medicalExpenses", t1.m_medicalExpenses);
    archive.Number("line40427", t1.m_line40427);
}

void SerializeSpouse(Archive& archive, TaxData_T1New& t1)
{
    archive.Flag("hasSpouse", t1.m_hasSpouse);
    // Not required, unlike the birth dates that go through BirthDate, since a return need not have
    // a spouse.
    archive.Date("spouseBirthDate", t1.m_spouseBirthDate);
    archive.Flag("spouseImmigrant", t1.m_spouseImmigrant);
    archive.Flag("spouseNonResident", t1.m_spouseNonResident);
    archive.Number("spouseNetIncome", t1.m_spouseNetIncome);
    archive.Number("spouseTaxableIncome", t1.m_spouseTaxableIncome);
    archive.Number("spouseNetIncomeDeduction", t1.m_spouseNetIncomeDeduction);
    archive.Number("spouseUccb", t1.m_spouseUccb);
    archive.Number("spouseUccbRepayment", t1.m_spouseUccbRepayment);
    archive.Number("spouseRdspIncome", t1.m_spouseRdspIncome);
    archive.Number("spouseRdspRepayment", t1.m_spouseRdspRepayment);
}

} // namespace

void FederalReturn::Serialize(Archive& archive)
{
    // The dependants come first, so that every dependant number can be checked as it is read.
    Objects(archive, "dependants", dependants.m_dependants, [&](auto& item) { SerializeDependant(archive, item); });
    // Neither count has a key. Both are worked out from the dependants just read, so the file
    // cannot contradict its own list, and INT_MAX leaves the second without an upper age.
    t1.m_childCount = dependants.GetDepChildrenNumberBetweenAges(0, kAgeOfMajority);
    t1.m_disabledDependant18Count = dependants.GetDisabledDependantsBetweenAges(kAgeOfMajority, INT_MAX);

    archive.Object("federal", [&] {
        SerializePerson(archive, t1);
        SerializeIncome(archive, t1);
        SerializeClaims(archive, t1);
        SerializeSpouse(archive, t1);
    });
    // The schedules and other forms stand beside "federal" in the file, not inside it.
    SerializeSchedules(archive);
    SerializeOtherForms(archive);
}

void FederalReturn::SerializeSchedules(Archive& archive)
{
    Optional(archive, "schedule2", schedule2, [&](auto& form) {
        archive.Number("pensionTransfer", form.m_pensionTransfer);
        archive.Number("disabilityTransfer", form.m_disabilityTransfer);
    });
    Optional(archive, "schedule5", schedule5, [&](auto& form) {
        archive.Flag("claimSpouseAmount", form.m_claimSpouseAmount);
        // These are the same dependants that t1 reaches through m_depInfo.
        SerializeDependantNo(archive, "eligibleDependantNo", form.m_eligibleDependantNo, &dependants);
    });
    Optional(archive, "schedule9", schedule9, [&](auto& form) {
        archive.Number("line16Amount", form.m_line16Amount);
        archive.Number("line17Amount", form.m_line17Amount);
    });
    Optional(archive, "schedule11", schedule11, [&](auto& form) {
        archive.Number("tuitionFees", form.m_tuitionFees);
        archive.Flag("box32005", form.m_box32005);
        archive.Number("partTimeMonths", form.m_partTimeMonths);
        archive.Number("fullTimeMonths", form.m_fullTimeMonths);
        archive.Number("transferAmount", form.m_transferAmount);
    });
}

void FederalReturn::SerializeOtherForms(Archive& archive)
{
    Optional(archive, "dividendForm", dividendForm,
             [&](auto& form) { archive.Number("dividendAmount", form.m_dividendAmount); });
    Optional(archive, "incomeAddForm", incomeAddForm,
             [&](auto& form) { archive.Number("taxableIncomeAddition", form.m_taxableIncomeAddition); });
    Optional(archive, "t691", t691, [&](auto& form) {
        archive.Number("line111", form.m_line111);
        archive.Number("line114", form.m_line114);
    });
    Optional(archive, "t1206", t1206, [&](auto& form) { archive.Number("mbSplitIncomeTax", form.m_mbSplitIncomeTax); });
    Optional(archive, "t2203", t2203, [&](auto& form) { archive.Number("mbPercent", form.m_mbPercent); });
    // A return can have several of these forms, so they are a list, which may be empty, and not an
    // Optional.
    Objects(archive, "t2036", t2036, [&](auto& form) {
        archive.Number("foreignTaxLeft", form.m_foreignTaxLeft);
        // A share is a fraction from 0 to 1: a quarter is 0.25, and 25 is out of range.
        archive.Number("foreignIncomeShare", form.m_foreignIncomeShare, 0, 1);
    });
}

void FederalReturn::TakeSpouseFrom(const TaxData_T1New& spouse)
{
    // These are copies, so they go stale when the spouse's return changes, until this runs again.
    // m_hasSpouse and m_spouseNonResident are not touched and keep what this return's own file
    // says.
    t1.m_spouseBirthDate = spouse.m_birthDate;
    t1.m_spouseImmigrant = spouse.m_immigrant;
    t1.m_spouseNetIncome = spouse.m_netIncome;
    t1.m_spouseTaxableIncome = spouse.m_taxableIncome;
    // The spouse's own form has this figure under its MB479 name.
    t1.m_spouseNetIncomeDeduction = spouse.m_mb479NetIncomeDeduction;
    t1.m_spouseUccb = spouse.m_uccb;
    t1.m_spouseUccbRepayment = spouse.m_uccbRepayment;
    t1.m_spouseRdspIncome = spouse.m_rdspIncome;
    t1.m_spouseRdspRepayment = spouse.m_rdspRepayment;
}
