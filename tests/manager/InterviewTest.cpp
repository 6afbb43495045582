/*
 * Moves interview answers to the Manitoba forms and back. The fixture is itself a Return, so a
 * test reaches the forms and the manager directly, and NewAnswers has the manager create the
 * answers that WizDataToForms and FormsToWizData then work on. The manager remembers the latest
 * answers without owning them, so the tests also cover answers or forms that were deleted in
 * between.
 */
#include "tests/LogCapture.h"
#include "tests/manager/Return.h"

namespace {

struct Interview : testing::Test, Return
{
    // This body runs before the Return base is destroyed, so the manager still exists. The call
    // also works when a test has already deleted the answers.
    ~Interview() override { manager->DeleteWizData(); }

    // The cast to a reference throws if the manager creates answers of another class.
    CWizData_MB& NewAnswers() { return dynamic_cast<CWizData_MB&>(*manager->CreateWizData()); }

    // Each answer with its field.
    std::vector<std::pair<CFloatField&, CFloatField&>> Numbers(CWizData_MB& answers)
    {
        return {
            {answers.m_disabilityClaims, mb479.fld_6095},       {answers.m_disabledDependants18Plus, mb479.fld_6097},
            {answers.m_children18OrYounger, mb479.fld_6099},    {answers.m_rentPaid, mb479.fld_6110},
            {answers.m_netPropertyTax, mb479.fld_6112},         {answers.m_eduPropertyTaxAdvance, mb479.fld_6114},
            {answers.m_schoolTaxAssessed, mb479.fld_6122},      {answers.m_rentAssist, mb479.fld_61250},
            {answers.m_disabilityClaimCount, mb428A.fld_60720}, {answers.m_disabledDependantCount, mb428A.fld_60740},
            {answers.m_childCount, mb428A.fld_60760},           {answers.m_politicalContributions, mb428.fld_6140},
            {answers.m_labourFundsCredit, mb428.fld_6080}};
    }
};

TEST_F(Interview, NumbersGoToTheirFieldsAndBack)
{
    const auto numbers = Numbers(NewAnswers());
    double value = 0;
    // The answers become −1 to −13, so a swapped pair shows. Being negative, they also show that
    // the transfer does not raise values to zero; Calculate02 does that.
    for (const auto& [answer, field] : numbers)
        answer = --value;
    manager->WizDataToForms();
    value = 0;
    for (const auto& [answer, field] : numbers) {
        EXPECT_EQ(field.m_value, --value) << field.m_name.toStdString();
        // Flipping the sign gives the fields values that the answers do not hold yet, so the way
        // back cannot pass by doing nothing.
        field = -value;
    }
    manager->FormsToWizData();
    value = 0;
    for (const auto& [answer, field] : numbers)
        EXPECT_EQ(answer.m_value, ++value) << field.m_name.toStdString();
}

TEST_F(Interview, ClaimsGoToTheirBoxesAndBack)
{
    CWizData_MB& answers = NewAnswers();
    const std::pair<CBoolField&, CBoolField&> claims[] = {{answers.m_claimPersonCredit, mb479.fld_bClaimPersonCredit},
                                                          {answers.m_claimEduCredit, mb479.fld_bClaimEduCredit},
                                                          {answers.m_claimSchCredit, mb479.fld_bClaimSchCredit}};
    for (const auto& [answer, box] : claims) {
        SCOPED_TRACE(box.m_name.toStdString());
        // Going out with true and coming back with false makes both directions change something.
        answer = true;
        manager->WizDataToForms();
        EXPECT_TRUE(box);
        box = false;
        manager->FormsToWizData();
        EXPECT_FALSE(answer);
    }
}

TEST_F(Interview, SkipsAFormThatIsAbsent)
{
    const LogCapture log;
    CWizData_MB& answers = NewAnswers();
    answers.m_rentPaid = 850;
    answers.m_childCount = 2;
    answers.m_politicalContributions = 400;
    // The transfer has to skip these two forms and still fill MB428, and write nothing to the log.
    delete &mb479;
    delete &mb428A;
    manager->WizDataToForms();
    EXPECT_EQ(mb428.fld_6140.m_value, 400);

    delete &mb428;
    // With no form left to read from, the answers keep what was typed and are not reset to zero.
    manager->FormsToWizData();
    EXPECT_EQ(answers.m_rentPaid.m_value, 850);
    EXPECT_EQ(answers.m_childCount.m_value, 2);
    EXPECT_EQ(answers.m_politicalContributions.m_value, 400);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(Interview, ForgetsAnswersThatTheirOwnerDeleted)
{
    mb479.fld_6110 = 850;
    delete &NewAnswers();
    manager->WizDataToForms();
    manager->FormsToWizData();
    EXPECT_EQ(mb479.fld_6110.m_value, 850);
    // Deleting succeeds with 1 even when there is nothing left to delete.
    EXPECT_EQ(manager->DeleteWizData(), 1);
}

TEST_F(Interview, DeletesOnlyTheLatestAnswers)
{
    // Creating a second set replaces the first in the manager's memory without destroying it, so
    // the test has to delete the first itself.
    const QPointer<CWizData_MB> first = &NewAnswers();
    const QPointer<CWizData_MB> second = &NewAnswers();
    EXPECT_EQ(manager->DeleteWizData(), 1);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(manager->DeleteWizData(), 1);
    EXPECT_FALSE(first.isNull());
    delete first;
}

TEST_F(Interview, RaisesNegativeAnswersToZero)
{
    CWizData_MB& answers = NewAnswers();
    // The same answers are used twice: −20 is raised to 0, then 15 is left as typed.
    for (const auto& [typed, kept] : {std::pair{-20, 0}, {15, 15}}) {
        for (const auto& [answer, field] : Numbers(answers))
            answer = typed;
        EXPECT_EQ(answers.Calculate02(), 0);
        for (const auto& [answer, field] : Numbers(answers))
            EXPECT_EQ(answer.m_value, kept) << field.m_name.toStdString();
    }
}

} // namespace
