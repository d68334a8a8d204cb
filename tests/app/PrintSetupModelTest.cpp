// Print Setup's model: which printer, paper and source the dialog opens on, and what another
// printer keeps of the choice.
#include <gtest/gtest.h>

#include "Brodaline/setup/PrintSetupModel.h"

namespace {

const tagPrinterPaper kLetter{u"na_letter", u"US Letter", 2159, 2794};
const tagPrinterPaper kA4{u"iso_a4", u"A4", 2100, 2970};
const tagPrinterPaper kA3{u"iso_a3", u"A3", 2970, 4200};

const tagPaperSource kAutomatic = AutomaticPaperSource();

std::vector<tagPrinterInfo> Printers() {
    tagPrinterInfo file{u"Print to File", u"Ready", u"PDF", u"", u"", false, {kLetter, kA4}, {kAutomatic}};
    tagPrinterInfo office{u"Office", u"Idle", u"PostScript", u"Room 2", u"Colour laser", true,
                          {kA4, kA3},
                          {kAutomatic, {u"Tray2", u"Tray 2", u"InputSlot"}, {u"Manual", u"Manual feed", u"InputSlot"}}};
    return {file, office};
}

} // namespace

TEST(PrintSetupModel, OpensOnTheSettingsPrinterElseTheDefaultElseTheFirst) {
    struct Case {
        std::vector<tagPrinterInfo> printers;
        std::u16string named;
        int printer;
    };
    std::vector<tagPrinterInfo> noDefault = Printers();
    noDefault[1].isDefault = false;
    const Case cases[] = {
        {Printers(), u"Print to File", 0},
        {Printers(), u"", 1},          // no printer named yet: the default one
        {Printers(), u"Gone away", 1}, // a printer no longer there: the default one
        {noDefault, u"", 0},
        {{}, u"Office", -1},
    };
    for (const Case& c : cases) {
        const CPrintSetupModel model(c.printers, tagPrinterChoice{c.named, 2100, 2970}, {});
        EXPECT_EQ(model.PrinterIndex(), c.printer) << c.printer;
        EXPECT_EQ(model.Printer() == nullptr, c.printer < 0);
    }
}

TEST(PrintSetupModel, TheSettingsPaperAndSourceAreChosenWhenThePrinterOffersThem) {
    const CPrintSetupModel a4(Printers(), {u"Office", 2100, 2970, u"Manual", true, u"InputSlot"}, {1, u"Roses"});
    EXPECT_EQ(a4.PaperIndex(), 0);
    EXPECT_EQ(a4.SourceIndex(), 2);
    EXPECT_TRUE(a4.m_landscape);
    EXPECT_EQ(a4.m_values.m_nTemplateMode, 1);
    EXPECT_EQ(a4.m_values.m_strHeader, u"Roses");

    // Letter is not offered by the office printer: its first paper; an unknown source: the first.
    const CPrintSetupModel letter(Printers(), {u"Office", 2159, 2794, u"Tray 9", false, u"InputSlot"}, {});
    EXPECT_EQ(letter.PaperIndex(), 0);
    EXPECT_EQ(letter.SourceIndex(), 0);
    // A size within a millimetre is the same paper.
    const CPrintSetupModel near(Printers(), {u"Print to File", 2165, 2790}, {});
    EXPECT_EQ(near.PaperIndex(), 0);
}

TEST(PrintSetupModel, AnotherPrinterKeepsThePaperAndSourceItOffers) {
    CPrintSetupModel model(Printers(), {u"Office", 2970, 4200, u"Tray2", true, u"InputSlot"}, {});
    ASSERT_EQ(model.PaperIndex(), 1);  // A3
    model.ChoosePrinter(0);            // the file printer has no A3 and one source
    EXPECT_EQ(model.PaperIndex(), 0);
    EXPECT_EQ(model.SourceIndex(), 0);
    model.ChoosePaper(1);  // A4
    model.ChoosePrinter(1);
    EXPECT_EQ(model.PaperIndex(), 0);  // A4 is the office printer's first
    model.ChooseSource(1);
    model.ChoosePaper(5);   // not offered: nothing changes
    model.ChooseSource(-1);
    model.ChoosePrinter(7);
    const tagPrinterChoice choice = model.Choice();
    EXPECT_EQ(choice.printer, u"Office");
    EXPECT_EQ(choice.paperWidth, 2100);
    EXPECT_EQ(choice.paperHeight, 2970);
    EXPECT_EQ(choice.source, u"Tray2");
    EXPECT_EQ(choice.sourceOption, u"InputSlot");
    EXPECT_TRUE(choice.landscape);
}

// What the printer's page setup hands back: its orientation always, its paper where the printer
// offers that size, its printer when the print system names it; a size the printer lacks is not
// added and leaves the paper chosen before, as "Any Printer" (no name) leaves the printer.
TEST(PrintSetupModel, ThePageSetupsPaperOrientationAndPrinterAreTakenWhereOffered) {
    struct Case {
        const char* what;
        tagPrinterChoice setup;
        int printer;
        int paper;
        bool landscape;
    };
    const Case cases[] = {
        {"offered", {u"Print to File", 2159, 2794, u"", true, u""}, 0, 0, true},
        {"lacked", {u"Print to File", 1000, 1500, u"", true, u""}, 0, 1, true},
        {"any printer", {u"", 2159, 2794, u"", false, u""}, 0, 0, false},
        {"another printer", {u"Office", 2970, 4200, u"", true, u""}, 1, 1, true},
        {"another printer, a size it lacks", {u"Office", 2159, 2794, u"", false, u""}, 1, 0, false},
    };
    for (const Case& c : cases) {
        CPrintSetupModel model(Printers(), {u"Print to File", 2100, 2970, u"", false, u""}, {1, u"Roses"});
        model.TakePageSetup(c.setup);
        EXPECT_EQ(model.PrinterIndex(), c.printer) << c.what;
        EXPECT_EQ(model.PaperIndex(), c.paper) << c.what;
        EXPECT_EQ(model.m_landscape, c.landscape) << c.what;
        EXPECT_EQ(model.m_values.m_strHeader, u"Roses") << c.what;
    }
    // The source stays.
    CPrintSetupModel office(Printers(), {u"Office", 2100, 2970, u"Manual", false, u"InputSlot"}, {});
    office.TakePageSetup({u"Office", 2970, 4200, u"", true, u""});
    EXPECT_EQ(office.Choice().source, u"Manual");
    EXPECT_EQ(office.Choice().paperWidth, 2970);
}

TEST(PrintSetupModel, WithoutPrintersTheChoiceNamesNone) {
    const CPrintSetupModel model({}, {u"Office", 2100, 2970, u"", true, u""}, {});
    const tagPrinterChoice choice = model.Choice();
    EXPECT_EQ(choice.printer, u"");
    EXPECT_EQ(choice.paperWidth, 0);
    EXPECT_TRUE(choice.landscape);
}

// Printers come into an open dialog as the print system names them: until a printer is chosen
// the opening rule picks again (the settings' printer, else the default one); a chosen printer
// stays; the source asked for is chosen once the printer tells its sources.
TEST(PrintSetupModel, PrintersNamedLaterComeIntoTheChoice) {
    const std::vector<tagPrinterInfo> all = Printers();
    tagPrinterInfo officeWithoutSources = all[1];
    officeWithoutSources.sources = {kAutomatic};

    CPrintSetupModel model({all[0]}, {u"", 2970, 4200, u"Manual", false, u"InputSlot"}, {});
    EXPECT_EQ(model.Choice().printer, u"Print to File");
    model.UpdatePrinters({all[0], officeWithoutSources});
    EXPECT_EQ(model.Choice().printer, u"Office");  // the default printer, now named
    EXPECT_EQ(model.Choice().paperWidth, 2970);    // A3, asked for and offered
    EXPECT_EQ(model.Choice().source, u"");
    model.UpdatePrinters(all);  // its sources told
    EXPECT_EQ(model.Choice().source, u"Manual");

    // A printer chosen in the dialog stays while others come; gone, the rule picks again.
    model.ChoosePrinter(0);
    model.UpdatePrinters(all);
    EXPECT_EQ(model.Choice().printer, u"Print to File");
    model.UpdatePrinters({all[1]});
    EXPECT_EQ(model.Choice().printer, u"Office");
    model.UpdatePrinters({});
    EXPECT_EQ(model.Printer(), nullptr);
}

// Quick Print's printer: the settings' printer, else the print system's default printer; none
// (the print dialog then) when there is neither or the settings' printer prints into a file.
TEST(PrintSetupModel, QuickPrintPrintsToTheSettingsPrinterElseTheDefaultOne) {
    std::vector<tagPrinterInfo> printers = Printers();
    printers[0].printsToFile = true;
    std::vector<tagPrinterInfo> noDefault = printers;
    noDefault[1].isDefault = false;
    struct Case {
        std::u16string chosen;
        std::vector<tagPrinterInfo> printers;
        std::u16string printer;
    };
    const Case cases[] = {
        {u"Office", printers, u"Office"},
        {u"", printers, u"Office"},
        {u"Print to File", printers, u""},
        {u"Not named yet", printers, u"Not named yet"},
        {u"", noDefault, u""},
        {u"Print to File", noDefault, u""},
        {u"", {}, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuickPrintPrinter(c.chosen, c.printers), c.printer);
    }
}
