#pragma once

#include "mbtax/FederalReturn.h"
#include "mbtax/Module.h"
#include "ostreval/CProvincialTaxManager.h"

#include <QStringList>

#include <memory>

struct Messages
{
    // All three lists, each message behind its kind.
    QStringList Labelled() const;

    QStringList errors;
    QStringList warnings;
    QStringList confirmations;
};

// One person's return: the federal inputs, the module's manager and the Manitoba forms.
class TaxReturn
{
public:
    struct Form
    {
        QString name;
        CTaxData_Form* data;
    };

    explicit TaxReturn(ManagerFactory createManager);
    ~TaxReturn();

    void Load(Archive& archive, bool inCouple);
    void Marry(TaxReturn& spouse);
    void Save(Archive& archive);
    // Saves the forms that have something for next year, rolled over. The return is of no use afterwards.
    void SaveNextYear(Archive& archive);

    // The steps of a round, in order. In a couple each runs on both returns before the next starts.
    void CalcPersonalAmounts();
    void SyncWithSpouse();
    void CalcCredits();
    void CalcTax();
    void CalcTuitionRebate();

    // To be called after an edit, before recalculating.
    void FormEdited(const CTaxData_Form& form);

    const std::vector<Form>& Forms() const { return m_forms; }
    const TaxData_T1New& T1() const { return m_federal.t1; }
    QString FullName() const;
    Messages CollectMessages();
    QByteArray Netfile();

private:
    void SerializeResults(Archive& archive);

    FederalReturn m_federal;
    std::list<TaxData_T2209_2036*> m_t2036List;
    const std::unique_ptr<CProvincialTaxManager> m_manager;
    std::vector<Form> m_forms;
    TaxReturn* m_spouse = nullptr;
};
