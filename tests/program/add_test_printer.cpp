// add_test_printer: installs a PostScript printer whose port is a file, and
// makes it the default printer, so that a scenario finds what the program
// printed in that file. Usage:
//   add_test_printer NAME OUTPUT_FILE PPD_FILE
// OUTPUT_FILE is a path of the host system (Wine writes the job there);
// PPD_FILE is a Windows path of the printer description, copied into the
// driver folder. Exits with 0, or prints the failing step and exits with 1.

#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <string>

namespace {

int Fail(const char* step) {
    std::fprintf(stderr, "add_test_printer: %s failed (error %lu)\n", step, GetLastError());
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: add_test_printer NAME OUTPUT_FILE PPD_FILE\n");
        return 2;
    }
    std::wstring description = argv[3];
    const std::wstring descriptionName = description.substr(description.find_last_of(L"\\/") + 1);
    wchar_t driverFolder[MAX_PATH] = {};
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(driverFolder), sizeof driverFolder,
                                    &needed))
        return Fail("GetPrinterDriverDirectory");
    // Wine's PostScript driver reads its description from the driver folder.
    if (!CopyFileW(description.c_str(), (std::wstring(driverFolder) + L"\\" + descriptionName).c_str(), FALSE))
        return Fail("copying the printer description");

    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = const_cast<wchar_t*>(L"Wine PostScript Driver");
    driver.pEnvironment = const_cast<wchar_t*>(L"Windows x64");
    driver.pDriverPath = const_cast<wchar_t*>(L"wineps.drv");
    driver.pDataFile = const_cast<wchar_t*>(descriptionName.c_str());
    driver.pConfigFile = const_cast<wchar_t*>(L"wineps.drv");
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES))
        return Fail("AddPrinterDriverEx");

    PRINTER_INFO_2W printer{};
    printer.pPrinterName = argv[1];
    printer.pPortName = argv[2];
    printer.pDriverName = driver.pName;
    printer.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
    printer.pDatatype = const_cast<wchar_t*>(L"RAW");
    printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    if (added == nullptr) return Fail("AddPrinter");
    ClosePrinter(added);
    if (!SetDefaultPrinterW(argv[1])) return Fail("SetDefaultPrinter");
    return 0;
}
