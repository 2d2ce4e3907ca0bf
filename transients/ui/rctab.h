#pragma once

#include "transients/rcpress.h"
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

// TabSheet6, "Obwód RC": a series RC circuit switched onto a source with a DC and an AC
// component. "Wykres" lists source, capacitor and resistor voltage in StringGrid2 and plots
// them on Image7; "Zapis tabeli" asks for the table to be saved.
class RcTab : public TransientTab
{
    Q_OBJECT

public:
    explicit RcTab(QWidget *parent = nullptr);

    SurfaceView *Image7;
    ResultGrid *StringGrid2;
    PictureLabel *Image8;
    QFrame *Bevel22, *Bevel24;
    QLabel *Label126;
    QLabel *Label112, *Label113, *Label114, *Label115, *Label116, *Label117, *Label118, *Label119, *Label120;
    QLineEdit *CzasRC, *RezystancjaRC, *PojemnoscRC, *Nap_PoczRC, *Sklad_StalaRC, *Sklad_ZmiennaRC, *OkresRC, *KatRC;
    QPushButton *Button3, *Button4;
    QLabel *Label121;
    ReadoutLabel *Label122, *Label123, *Label124;
    QLabel *Label125, *Label127, *Label128, *Label129;

public slots:
    void Button3Click();
    void Button4Click();

    QList<std::pair<QString, QString>> typedInputs() const override;
    QStringList readoutLines() const override;

private:
    void showReadouts() override;
    QString plotDescription() const override;
    void setUpSpeech();

    RcReadouts readouts_;
};

}  // namespace vorneta
