#pragma once

#include "transients/capacitorpress.h"
#include "transients/ui/transienttab.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorneta {

class PictureLabel;

class ReadoutLabel;
class ResultGrid;
class SurfaceView;

// TabSheet5, "Ładowanie kondensatora": a capacitor charging through a resistor from a DC
// source. "Wykres" plots voltage, current and charge on Image5 and lists the samples in
// StringGrid1; "Zapis tabeli" asks for the table to be saved.
class CapacitorTab : public TransientTab
{
    Q_OBJECT

public:
    explicit CapacitorTab(QWidget *parent = nullptr);

    SurfaceView *Image5;
    ResultGrid *StringGrid1;
    PictureLabel *Image6;
    QFrame *Bevel21, *Bevel23;
    QLabel *Label107;
    QLabel *Label90, *Label91, *Label92, *Label93, *Label94;
    QLineEdit *Czas, *Napiecie, *Rezystancja, *pojemnosc;
    QLabel *Label110;
    ReadoutLabel *Label111;
    QPushButton *Button1, *Button2;
    QLabel *Label87, *Label102, *Label103;
    ReadoutLabel *Label95, *Label96, *Label97;
    ReadoutLabel *Label104, *Label105, *Label106;
    ReadoutLabel *Label108, *Label109;
    QLabel *Label89;
    ReadoutLabel *Label98, *Label99, *Label100, *Label101;
    QLabel *Label88;

public slots:
    void Button1Click();
    void Button2Click();

    QList<std::pair<QString, QString>> typedInputs() const override;
    QStringList readoutLines() const override;

private:
    void showReadouts() override;
    QString plotDescription() const override;
    void setUpSpeech();

    CapacitorReadouts readouts_;
};

}  // namespace vorneta
