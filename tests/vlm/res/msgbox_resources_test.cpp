// The message-box resources of Vlm.dll: the dialog template and the seven
// button captions in each of the twelve languages, read back from the built
// library byte for byte, and the captions loaded the way the box loads them,
// through LoadStringW under the locale of the process.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "res/msgbox_ids.h"

namespace {

// What one language is expected to hold: the font fields are compared with the dialog template,
// the captions and the help text with the string table.
struct Language {
    LANGID id;
    const wchar_t* face;
    WORD pointSize;
    BYTE charSet;
    // Indexed by identifier minus one, so string 1 is captions[0] and string 7 is captions[6].
    const wchar_t* captions[7];   // string resources 1 to 7
    const wchar_t* help;          // string resource 9, the Help button of MB_HELP
};

// The only list of languages in these tests. A language added to the library needs a row here, or
// the comparison of language sets fails.
const Language kLanguages[] = {
    {1028, L"新細明體", 9, CHINESEBIG5_CHARSET,
     {L"確定", L"取消", L"中止(&A)", L"重試(&R)", L"略過(&I)", L"是(&Y)", L"否(&N)"}, L"說明"},
    {1031, L"Tahoma", 8, DEFAULT_CHARSET,
     {L"OK", L"Abbrechen", L"A&bbrechen", L"Wieder&holen", L"&Ignorieren", L"&Ja", L"&Nein"}, L"Hilfe"},
    {1032, L"Tahoma", 8, GREEK_CHARSET,
     {L"OK", L"Άκυρο", L"&Ματαίωση", L"&Επανάληψη", L"Παρά&βλεψη", L"&Ναι", L"Ό&χι"}, L"Βοήθεια"},
    {1033, L"Tahoma", 8, DEFAULT_CHARSET,
     {L"OK", L"Cancel", L"&Abort", L"&Retry", L"&Ignore", L"&Yes", L"&No"}, L"Help"},
    {1036, L"Tahoma", 8, DEFAULT_CHARSET,
     {L"OK", L"Annuler", L"&Abandonner", L"&Recommencer", L"&Ignorer", L"&Oui", L"&Non"}, L"Aide"},
    {1040, L"Tahoma", 8, DEFAULT_CHARSET,
     {L"OK", L"Annulla", L"In&terrompi", L"&Riprova", L"&Ignora", L"&Sì", L"&No"}, L"Guida"},
    {1041, L"ＭＳ Ｐゴシック", 9, SHIFTJIS_CHARSET,
     {L"OK", L"キャンセル", L"中止(&A)", L"再試行(&R)", L"無視(&I)", L"はい(&Y)", L"いいえ(&N)"}, L"ヘルプ"},
    {1042, L"굴림", 9, HANGUL_CHARSET,
     {L"확인", L"취소", L"중단(&A)", L"다시 시도(&R)", L"무시(&I)", L"예(&Y)", L"아니오(&N)"}, L"도움말"},
    {1049, L"Tahoma", 8, RUSSIAN_CHARSET,
     {L"ОК", L"Отмена", L"Пр&ервать", L"По&втор", L"&Пропустить", L"&Да", L"&Нет"}, L"Справка"},
    {2052, L"宋体", 9, GB2312_CHARSET,
     {L"确定", L"取消", L"终止(&A)", L"重试(&R)", L"忽略(&I)", L"是(&Y)", L"否(&N)"}, L"帮助"},
    {2070, L"Tahoma", 8, DEFAULT_CHARSET,
     {L"OK", L"Cancelar", L"&Abortar", L"&Repetir", L"&Ignorar", L"&Sim", L"&Não"}, L"Ajuda"},
    {3082, L"Tahoma", 8, DEFAULT_CHARSET,
     {L"Aceptar", L"Cancelar", L"&Anular", L"&Reintentar", L"Om&itir", L"&Sì", L"&No"}, L"Ayuda"},
};

// Returns a pointer into the static table, or null for an identifier that has no row, which the
// caller has to check.
const Language* FindLanguage(LANGID id)
{
    for (const Language& language : kLanguages)
        if (language.id == id)
            return &language;
    return nullptr;
}

// Code units of a string, so that a failure shows what the resource compiler
// actually produced from the UTF-8 source.
std::string Dump(const std::wstring& s)
{
    // For example, "OK" becomes [004F 004B] and an empty string becomes [].
    std::string out;
    // Room for a space, four hexadecimal digits and the terminator; a wchar_t has 16 bits on this
    // platform, so there are never more digits.
    char unit[8];
    for (wchar_t c : s) {
        std::snprintf(unit, sizeof unit, "%s%04X", out.empty() ? "" : " ", unsigned(c));
        out += unit;
    }
    return "[" + out + "]";
}

// The argument actual appears twice in the expansion, so pass an expression without side effects.
// The dumps are built only when the comparison fails.
#define EXPECT_WSTREQ_DUMP(expected, actual) \
    EXPECT_EQ(std::wstring(expected), actual) << "code units " << Dump(actual) \
                                              << ", expected " << Dump(expected)

HMODULE Library()
{
    // Loaded on the first call and kept until the process ends. A failed load is remembered as
    // null too, so callers assert on the result before relying on it.
    static HMODULE module = ::LoadLibraryW(L"Vlm.dll");
    return module;
}

// The raw bytes of one resource in one language; empty if it is missing.
std::vector<BYTE> ResourceBytes(LPCWSTR type, LPCWSTR name, LANGID language)
{
    // The language is passed explicitly so that the locale of the process does not choose it.
    HRSRC found = ::FindResourceExW(Library(), type, name, language);
    if (!found)
        return {};
    HGLOBAL loaded = ::LoadResource(Library(), found);
    const BYTE* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    if (!data)
        return {};
    // Returns a copy, so the parsers work on ordinary memory whose size is known.
    return std::vector<BYTE>(data, data + ::SizeofResource(Library(), found));
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param)
{
    // The set travels through the enumeration as the integer parameter, and the cast here must
    // mirror the one in ResourceLanguages.
    reinterpret_cast<std::set<LANGID>*>(param)->insert(language);
    // TRUE continues the enumeration; FALSE would stop it after the first language.
    return TRUE;
}

std::set<LANGID> ResourceLanguages(LPCWSTR type, LPCWSTR name)
{
    // Stays empty if the resource does not exist, so the caller sees a failed comparison with the
    // expected set.
    std::set<LANGID> languages;
    ::EnumResourceLanguagesW(Library(), type, name, CollectLanguage,
                             reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

// Bounds-checked reader over a resource; any read past the end marks it
// failed and yields zeros.
class Reader {
public:
    // Keeps a reference, not a copy: the vector must outlive the reader.
    explicit Reader(const std::vector<BYTE>& bytes) : m_bytes(bytes), m_pos(0), m_failed(false) {}

    // Once set, the flag is never cleared, so a parser can read a whole structure and ask once at
    // the end.
    bool Failed() const { return m_failed; }
    size_t Position() const { return m_pos; }

    WORD Word() { WORD w = 0; Read(&w, sizeof w); return w; }
    DWORD Dword() { DWORD d = 0; Read(&d, sizeof d); return d; }
    // Dialog coordinates are signed: the word 0xFFFF reads as -1.
    short Short() { return static_cast<short>(Word()); }
    BYTE Byte() { BYTE b = 0; Read(&b, sizeof b); return b; }

    // A zero-terminated UTF-16 string.
    std::wstring String()
    {
        std::wstring s;
        // A read past the end yields 0, which ends the loop just as a real terminator does.
        for (WORD c = Word(); c != 0 && !m_failed; c = Word())
            s += wchar_t(c);
        return s;
    }
    // A counted UTF-16 string (string tables).
    std::wstring Counted()
    {
        std::wstring s;
        // The count is in UTF-16 units and no terminator follows: the words 0002 004F 004B give
        // "OK", and a count of 0 gives an empty string. The failure test keeps a damaged count
        // from adding thousands of zeros.
        for (WORD n = Word(); n > 0 && !m_failed; --n)
            s += wchar_t(Word());
        return s;
    }
    // sz_Or_Ord: 0xFFFF and an ordinal, or a zero-terminated string.
    void NameOrOrdinal(WORD& ordinal, std::wstring& name)
    {
        ordinal = 0;
        name.clear();
        // The first word decides the form. 0 means neither name nor ordinal; 0xFFFF 0x0080 gives
        // ordinal 0x0080; anything else is already the first character of the name, so it is put
        // in front of the rest.
        WORD first = Word();
        if (first == 0xFFFF) {
            ordinal = Word();
        } else if (first != 0) {
            name += wchar_t(first);
            name += String();
        }
    }
    // Moving exactly to the end is allowed, since a resource may finish there; only going beyond
    // it counts as a failure.
    void Skip(size_t count) { m_pos += count; if (m_pos > m_bytes.size()) m_failed = true; }
    // Alignment counts from the start of the resource. At position 30 this skips (4 - 2) % 4 = 2
    // bytes to 32; at 32 the outer remainder turns 4 into 0, so nothing is skipped.
    void AlignDword() { Skip((4 - m_pos % 4) % 4); }

private:
    void Read(void* out, size_t size)
    {
        // Checked before copying. On failure the output is left untouched, which is why the
        // callers set their variables to zero first.
        if (m_pos + size > m_bytes.size()) {
            m_failed = true;
            // Placed at the end so that every later read fails as well and does not pick up data
            // from the wrong place.
            m_pos = m_bytes.size();
            return;
        }
        memcpy(out, &m_bytes[m_pos], size);
        m_pos += size;
    }

    const std::vector<BYTE>& m_bytes;
    size_t m_pos;
    bool m_failed;
};

// Class and text each come as an ordinal or as a string; NameOrOrdinal leaves the other one 0 or
// empty.
struct DialogItem {
    DWORD helpId, exStyle, style;
    short x, y, cx, cy;
    DWORD id;
    WORD classOrdinal;
    std::wstring className;
    WORD textOrdinal;
    std::wstring text;
    WORD extraCount;
};

struct DialogTemplate {
    WORD version, signature;
    DWORD helpId, exStyle, style;
    short x, y, cx, cy;
    WORD menuOrdinal, classOrdinal;
    std::wstring menu, className, title;
    WORD pointSize, weight;
    BYTE italic, charSet;
    std::wstring face;
    std::vector<DialogItem> items;
};

// Parses a DIALOGEX template (DLGTEMPLATEEX and its DLGITEMTEMPLATEEX items).
bool ParseDialogEx(const std::vector<BYTE>& bytes, DialogTemplate& dlg)
{
    Reader in(bytes);
    dlg.version = in.Word();
    dlg.signature = in.Word();
    // These two words tell an extended template from the older format. An empty or short resource
    // reads as zeros and is rejected here too; the remaining fields of dlg are then not filled in.
    if (dlg.version != 1 || dlg.signature != 0xFFFF)
        return false;
    dlg.helpId = in.Dword();
    dlg.exStyle = in.Dword();
    dlg.style = in.Dword();
    // Only steers the loop below; the test learns the number of controls from items.size().
    WORD count = in.Word();
    dlg.x = in.Short();
    dlg.y = in.Short();
    dlg.cx = in.Short();
    dlg.cy = in.Short();
    in.NameOrOrdinal(dlg.menuOrdinal, dlg.menu);
    in.NameOrOrdinal(dlg.classOrdinal, dlg.className);
    dlg.title = in.String();
    // Gives the font fields defined values for a template that carries no font.
    dlg.pointSize = dlg.weight = 0;
    dlg.italic = dlg.charSet = 0;
    // The font data is present only if the style asks for it. Reading it regardless would shift
    // everything after it, and the first control would be taken from the wrong bytes.
    if (dlg.style & (DS_SETFONT | DS_SHELLFONT)) {
        dlg.pointSize = in.Word();
        dlg.weight = in.Word();
        dlg.italic = in.Byte();
        dlg.charSet = in.Byte();
        dlg.face = in.String();
    }
    dlg.items.clear();
    // Stops at the first failure, so a wrong count cannot fill the list with items made of zeros.
    for (WORD i = 0; i < count && !in.Failed(); ++i) {
        // Each item starts on a DWORD boundary, while the strings and extra data before it may end
        // on any position.
        in.AlignDword();
        DialogItem item;
        item.helpId = in.Dword();
        item.exStyle = in.Dword();
        item.style = in.Dword();
        item.x = in.Short();
        item.y = in.Short();
        item.cx = in.Short();
        item.cy = in.Short();
        item.id = in.Dword();
        in.NameOrOrdinal(item.classOrdinal, item.className);
        in.NameOrOrdinal(item.textOrdinal, item.text);
        item.extraCount = in.Word();
        // Creation data is stepped over, not kept; its length in bytes stays in extraCount for the
        // test to compare.
        in.Skip(item.extraCount);
        dlg.items.push_back(item);
    }
    // One check is enough because a failed read anywhere above leaves the flag set.
    return !in.Failed();
}

// The sixteen strings of one string-table block.
bool ParseStringBlock(const std::vector<BYTE>& bytes, std::vector<std::wstring>& strings)
{
    // Always yields sixteen entries, even on failure. For block 1 the index in the list equals the
    // string identifier.
    Reader in(bytes);
    strings.clear();
    for (int i = 0; i < 16; ++i)
        strings.push_back(in.Counted());
    return !in.Failed();
}

std::set<LANGID> AllLanguageIds()
{
    std::set<LANGID> ids;
    for (const Language& language : kLanguages)
        ids.insert(language.id);
    return ids;
}

// A failed assertion in SetUp keeps the test body from running, so the tests of this fixture can
// use Library() without checking it again.
class MsgBoxResources : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(Library(), nullptr) << "Vlm.dll did not load"; }
};

// Each language is stored under exactly its own language id (a wrong sub-
// language would let the loader fall back to another language).
TEST_F(MsgBoxResources, TemplateAndCaptionsExistInExactlyTheTwelveLanguages)
{
    // Comparing whole sets catches a language too many as well as one that is missing.
    EXPECT_EQ(AllLanguageIds(), ResourceLanguages(RT_DIALOG, MAKEINTRESOURCEW(IDD_VLM_MSGBOX)));
    // Strings 1 to 7 and 9 live in block 1 (identifiers 0 to 15).
    EXPECT_EQ(AllLanguageIds(), ResourceLanguages(RT_STRING, MAKEINTRESOURCEW(1)));
}

TEST_F(MsgBoxResources, CaptionsOfEveryLanguageAreExact)
{
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(::testing::Message() << "language " << language.id);
        std::vector<BYTE> bytes = ResourceBytes(RT_STRING, MAKEINTRESOURCEW(1), language.id);
        // Ends the whole test at the first language without a string block, whereas a wrong
        // caption further down is reported and the loop goes on.
        ASSERT_FALSE(bytes.empty());
        std::vector<std::wstring> strings;
        ASSERT_TRUE(ParseStringBlock(bytes, strings)) << "string block runs past its end";
        // Identifier 0 has a place in the block but must hold no string.
        EXPECT_EQ(L"", strings[0]);
        for (int id = IDS_VLM_MSGBOX_OK; id <= IDS_VLM_MSGBOX_NO; ++id) {
            SCOPED_TRACE(::testing::Message() << "string " << id);
            EXPECT_WSTREQ_DUMP(language.captions[id - 1], strings[id]);
        }
        // Checks the rest of the block: 9 must be the help text, while 8 and 10 to 15 must be
        // empty, so a stray string there is noticed.
        for (int id = 8; id < 16; ++id)
            EXPECT_EQ(id == IDS_VLM_MSGBOX_HELP ? std::wstring(language.help) : std::wstring(), strings[id])
                << "string " << id;
    }
}

// One table of controls serves all languages, so a translated template with a moved control or a
// changed style fails; only face, point size and character set come from the language's row.
TEST_F(MsgBoxResources, TemplateOfEveryLanguageIsExactAndDiffersOnlyInItsFont)
{
    struct ExpectedItem {
        DWORD id;
        WORD classOrdinal;          // 0x0080 button, 0x0082 static
        const wchar_t* text;
        short x, y, cx, cy;
        DWORD style;
    };
    // In template order, which is also the tab and z order.
    const ExpectedItem expectedItems[] = {
        {IDC_VLM_MSGBOX_TEXT, 0x0082, L"Text(x)", 59, 13, 22, 8, 0x50020000},
        {IDC_VLM_MSGBOX_ICON, 0x0082, L"", 7, 7, 20, 20, 0x5000000E},
        {IDC_VLM_MSGBOX_BUTTON1, 0x0080, L"B1(x)", 7, 69, 50, 14, 0x50010000},
        {IDC_VLM_MSGBOX_BUTTON2, 0x0080, L"B2(x)", 62, 69, 50, 14, 0x50010000},
        {IDC_VLM_MSGBOX_BUTTON3, 0x0080, L"B3(x)", 119, 69, 50, 14, 0x50010000},
    };
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(::testing::Message() << "language " << language.id);
        std::vector<BYTE> bytes = ResourceBytes(RT_DIALOG, MAKEINTRESOURCEW(IDD_VLM_MSGBOX), language.id);
        ASSERT_FALSE(bytes.empty());
        DialogTemplate dlg;
        ASSERT_TRUE(ParseDialogEx(bytes, dlg)) << "not a well-formed DIALOGEX template";

        EXPECT_EQ(0x80C800C0u, dlg.style);  // WS_POPUP|WS_CAPTION|WS_SYSMENU|DS_MODALFRAME|DS_SETFONT
        EXPECT_EQ(0u, dlg.exStyle);
        EXPECT_EQ(0u, dlg.helpId);
        EXPECT_EQ(0, dlg.x);
        EXPECT_EQ(0, dlg.y);
        EXPECT_EQ(187, dlg.cx);
        EXPECT_EQ(90, dlg.cy);
        EXPECT_TRUE(dlg.menuOrdinal == 0 && dlg.menu.empty()) << "no menu";
        EXPECT_TRUE(dlg.classOrdinal == 0 && dlg.className.empty()) << "the standard dialog class";
        EXPECT_EQ(L"", dlg.title);

        EXPECT_WSTREQ_DUMP(language.face, dlg.face);
        EXPECT_EQ(language.pointSize, dlg.pointSize);
        EXPECT_EQ(FW_NORMAL, dlg.weight);
        EXPECT_EQ(0, dlg.italic);
        EXPECT_EQ(language.charSet, dlg.charSet);

        // Has to be fatal, because the loop below uses the same index for both lists and would run
        // past expectedItems if the template had more controls.
        ASSERT_EQ(sizeof expectedItems / sizeof expectedItems[0], dlg.items.size());
        for (size_t i = 0; i < dlg.items.size(); ++i) {
            const DialogItem& item = dlg.items[i];
            const ExpectedItem& expected = expectedItems[i];
            SCOPED_TRACE(::testing::Message() << "control " << expected.id);
            EXPECT_EQ(expected.id, item.id);
            EXPECT_EQ(expected.classOrdinal, item.classOrdinal);
            // The controls name their class by ordinal and their text by string, so the string
            // form of the class must be empty and the ordinal of the text 0.
            EXPECT_EQ(L"", item.className);
            EXPECT_EQ(0, item.textOrdinal);
            EXPECT_EQ(std::wstring(expected.text), item.text);
            EXPECT_EQ(expected.x, item.x);
            EXPECT_EQ(expected.y, item.y);
            EXPECT_EQ(expected.cx, item.cx);
            EXPECT_EQ(expected.cy, item.cy);
            EXPECT_EQ(expected.style, item.style);
            EXPECT_EQ(0u, item.exStyle);
            EXPECT_EQ(0u, item.helpId);
            EXPECT_EQ(0, item.extraCount);
        }
    }
}

// Run by the locale entries of the test list, each with LC_ALL set to one
// locale and VLM_MSGBOX_EXPECT_LANG to the language id Wine maps it to: the
// captions then come through plain LoadStringW, the loader choosing the
// language. Skipped when run without that environment.
TEST(MsgBoxCaptionsInLocale, LoadStringPicksTheLanguageOfTheProcess)
{
    const char* expectedLanguage = std::getenv("VLM_MSGBOX_EXPECT_LANG");
    if (!expectedLanguage || !*expectedLanguage)
        GTEST_SKIP() << "needs LC_ALL and VLM_MSGBOX_EXPECT_LANG";
    // Text that is not a number becomes 0, which has no row in the table, so it ends at the next
    // assertion and not in a comparison with the wrong language.
    const Language* language = FindLanguage(LANGID(std::atoi(expectedLanguage)));
    ASSERT_NE(language, nullptr) << "not one of the twelve languages: " << expectedLanguage;
    ASSERT_NE(Library(), nullptr);
    // Confirms that the environment took effect; without this, a locale that could not be set
    // would show up as wrong captions.
    ASSERT_EQ(language->id, ::GetUserDefaultUILanguage())
        << "the process did not start in the locale of LC_ALL=" << std::getenv("LC_ALL");

    for (UINT id = IDS_VLM_MSGBOX_OK; id <= IDS_VLM_MSGBOX_NO; ++id) {
        SCOPED_TRACE(::testing::Message() << "string " << id);
        // Zeroed so that a string that fails to load compares as empty.
        wchar_t buffer[64] = {};
        int length = ::LoadStringW(Library(), id, buffer, 64);
        // LoadStringW returns the number of characters without the terminator, and 0 for a missing
        // string. The length is compared separately because the wstring made from the buffer stops
        // at the first zero.
        EXPECT_EQ(int(wcslen(language->captions[id - 1])), length);
        EXPECT_WSTREQ_DUMP(language->captions[id - 1], std::wstring(buffer));
    }
}

} // namespace
