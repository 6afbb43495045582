/*
 * Pins down which forms the manager creates, which one it remembers and who owns them. Forms are
 * made by type number, and a keep argument decides whether the manager remembers a new form or, on
 * deletion, forgets the one it holds. The tests see that memory through KeptLine1 and see
 * lifetimes through QPointer, which turns null when its object is destroyed.
 */
#include "tests/manager/Return.h"

#include <typeinfo>

namespace {

// Which Schedule MB(S11) the manager keeps shows in its answer for line 1; none is -1.
double KeptLine1(CProvincialTaxManager& manager)
{
    double line1 = 0;
    return manager.GetFieldValue(11001, &line1) ? line1 : -1;
}

TEST(Factory, CreatesAndDeletesTheTwelveFormsAndNoOthers)
{
    const std::map<int, const std::type_info*> classes = {
        {60, &typeid(TaxData_MB_Tax)},   {61, &typeid(TaxData_MB_Credit)}, {87, &typeid(TaxData_T1241New)},
        {90, &typeid(TaxData_MB_Sch2)},  {91, &typeid(TaxData_MB_Sch11)},  {98, &typeid(TaxData_T1256New)},
        {114, &typeid(CTaxData_T4164)},  {120, &typeid(TaxData_T1005)},    {126, &typeid(TaxData_MB_428A)},
        {130, &typeid(TaxData_T1256_1)}, {132, &typeid(CTaxData_T1299)},   {152, &typeid(TaxData_T1256_2)},
    };
    const std::unique_ptr<CProvincialTaxManager> manager(GetTaxManager());
    EXPECT_EQ(manager->GetProvince(), 3);

    for (int type = 0; type <= 200; ++type) {
        SCOPED_TRACE(type);
        const QPointer<CTaxData_Form> form = manager->CreateForm(static_cast<ENUMTYPE_FORM>(type), true);
        // This must be an assertion, because at() below throws for a type that is not in the map.
        ASSERT_EQ(!form.isNull(), classes.count(type) == 1);
        if (!form)
            continue;
        EXPECT_STREQ(typeid(*form.data()).name(), classes.at(type)->name());
        EXPECT_EQ(form->m_formType, type);
        EXPECT_EQ(manager->DeleteForm(form, true), 1);
        EXPECT_TRUE(form.isNull());
    }
}

TEST(Factory, KeepsOnlyTheLastFormCreatedWithKeep)
{
    Return r;
    const QPointer<TaxData_MB_Sch11> first = &r.AddMbSch11();
    first->fld_1 = 100;

    CTaxData_Form* loose = r.manager->CreateForm(FORM_MB_SCH11, false);
    EXPECT_EQ(KeptLine1(*r.manager), 100);
    EXPECT_EQ(KeptLine1(*Return().manager), -1) << "managers share nothing";
    EXPECT_EQ(r.manager->DeleteForm(loose, false), 1);
    EXPECT_EQ(KeptLine1(*r.manager), 100);

    r.AddMbSch11().fld_1 = 200;
    EXPECT_EQ(KeptLine1(*r.manager), 200);
    // Keeping the second form only lets go of the first; it does not destroy it.
    ASSERT_FALSE(first.isNull());
    r.manager->DeleteForm(first, true);
    EXPECT_EQ(KeptLine1(*r.manager), -1) << "deleting with keep forgets whichever form was kept";
}

TEST(Factory, ForgetsAKeptFormHoweverItIsDeleted)
{
    Return r;
    EXPECT_EQ(r.manager->DeleteForm(&r.AddMbSch11(), false), 1);
    EXPECT_EQ(KeptLine1(*r.manager), -1);
    // A plain delete bypasses DeleteForm, so the manager must notice the destruction itself or it
    // would read a dangling pointer.
    delete &r.AddMbSch11();
    EXPECT_EQ(KeptLine1(*r.manager), -1);
}

TEST(Factory, DeletesNothingThatIsNotItsOwn)
{
    Return r;
    r.AddMbSch11().fld_1 = 100;
    const QPointer<CTaxData_Form> federal = new TaxData_T1New;
    // This object has the type number of Schedule MB(S11) but only the base class. DeleteForm goes
    // by the number when it answers 1 and forgets the kept form, yet it leaves the object alive,
    // so the test deletes it.
    const QPointer<CTaxData_Form> otherClass = new CTaxData_Form(FORM_MB_SCH11);

    EXPECT_EQ(r.manager->DeleteForm(nullptr, true), 0);
    EXPECT_EQ(r.manager->DeleteForm(federal, true), 0);
    EXPECT_EQ(KeptLine1(*r.manager), 100);
    EXPECT_EQ(r.manager->DeleteForm(otherClass, true), 1);
    EXPECT_EQ(KeptLine1(*r.manager), -1);

    EXPECT_FALSE(federal.isNull());
    EXPECT_FALSE(otherClass.isNull());
    delete federal;
    delete otherClass;
}

TEST(Factory, FormsAndAnswersOutliveTheManager)
{
    CProvincialTaxManager* manager = GetTaxManager();
    const QPointer<CTaxData_Form> form = manager->CreateForm(FORM_MB_TAX, true);
    const QPointer<CTaxData_Form> answers = manager->CreateWizData();
    // The manager does not own what it creates: both objects survive it and are left to the
    // caller.
    delete manager;
    EXPECT_FALSE(form.isNull());
    EXPECT_FALSE(answers.isNull());
    delete form;
    delete answers;
}

TEST(Factory, PairsFederalAndManitobaSchedules)
{
    Return r;
    // A counterpart of 0 means that the form has none.
    for (const auto& [type, counterpart] : {std::pair{3, 90}, {90, 3}, {11, 91}, {91, 11}, {1, 0}, {60, 0}})
        EXPECT_EQ(r.manager->MapFederalForm(static_cast<ENUMTYPE_FORM>(type)), counterpart) << type;
}

} // namespace
