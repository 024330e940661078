// The sheet generator refuses faulty sheets and counts coverage: runs tools/textgen on sheets in a temporary folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "comun/carpeta_temporal.h"

// Each test writes tab-separated sheets into a fresh temporary folder, runs the real textgen
// executable on them as a child process and judges it from outside, by exit code, captured console
// text and the sources it leaves under gen. Hoja gives a sheet's path to Generar, Generar fills
// m_salida and the gen folder, and Leer reads back from that folder, so Generar has to run before
// either result means anything. A further run in the same test replaces m_salida but starts with
// the gen folder as the earlier run left it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

class Generador : public ::testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body but still call TearDown.
    void SetUp() override
    {
        // The test program lives in <build>/tests, the generator in <build>/tools/textgen.
        m_generador = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools/textgen/textgen";
        ASSERT_TRUE(fs::exists(m_generador)) << m_generador;
        const std::string carpeta = CarpetaTemporalNueva("klb_textgen");
        // Checked before it is stored: with an empty m_dir the sheets and gen would be relative
        // paths, written into the working directory.
        ASSERT_FALSE(carpeta.empty());
        m_dir = carpeta;
    }
    void TearDown() override
    {
        // With an error_code a failed removal is reported in ec instead of thrown; ec is ignored,
        // so a leftover folder fails no test.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Writes a sheet: the header, then the rows (fields separated by tabs).
    fs::path Hoja(const std::string& sNombre, const std::vector<std::string>& aFilas)
    {
        const fs::path ruta = m_dir / sNombre;
        // Opening for output truncates, which lets a test reuse one sheet name for case after
        // case.
        std::ofstream f(ruta, std::ios::binary);
        f << "# test sheet\ncontext\tkey\telement\tlang\ttext\tflags\n";
        for (const auto& s : aFilas)
            f << s << "\n";
        // The stream closes and flushes as the function returns, so the sheet is complete on disk
        // before a child process reads it.
        return ruta;
    }

    // Runs the generator on the sheets; returns its exit code, its output in m_salida.
    int Generar(const std::vector<fs::path>& aPrincipal, const std::vector<fs::path>& aEdicion = {})
    {
        std::vector<std::string> aArgs = {m_generador.string(), "--out", (m_dir / "gen").string(), "--main"};
        for (const auto& p : aPrincipal)
            aArgs.push_back(p.string());
        aArgs.push_back("--edition");
        for (const auto& p : aEdicion)
            aArgs.push_back(p.string());
        // These pointers lead into the strings of aArgs, which must therefore not grow or go away
        // until posix_spawn has returned.
        std::vector<char*> apArgs;
        for (auto& s : aArgs)
            apArgs.push_back(s.data());
        // The argument vector must end in a null pointer; posix_spawn receives no count.
        apArgs.push_back(nullptr);
        const std::string sSalida = (m_dir / "salida.txt").string();
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        // The child runs these actions in the order they are added: descriptor 1 is opened on the
        // file first, then copied to 2. In reverse, standard error would still go to the test's
        // own output and the messages could be missing from m_salida. O_TRUNC drops the text of
        // the previous run.
        posix_spawn_file_actions_addopen(&acciones, 1, sSalida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&acciones, 1, 2);
        pid_t pid = 0;
        // posix_spawn returns the error number itself. The -1 given back on failure lies outside
        // the exit codes 0 to 255, so no expected code can match it; m_salida then keeps its
        // former text.
        const int nError = ::posix_spawn(&pid, apArgs[0], &acciones, nullptr, apArgs.data(), environ);
        posix_spawn_file_actions_destroy(&acciones);
        if (nError != 0)
            return -1;
        int nEstado = 0;
        ::waitpid(pid, &nEstado, 0);
        // Read only after waitpid, since a child still running could have written just part of its
        // messages.
        std::ifstream f(sSalida);
        std::stringstream ss;
        ss << f.rdbuf();
        m_salida = ss.str();
        // A child ended by a signal also gives -1, so a crash is not taken for a refusal, which is
        // exit code 1.
        return WIFEXITED(nEstado) ? WEXITSTATUS(nEstado) : -1;
    }

    // The path is relative to gen. A file that cannot be opened reads as an empty string, so a
    // check that some text is absent proves something only beside one that finds text in the same
    // file.
    std::string Leer(const std::string& sRelativa)
    {
        std::ifstream f(m_dir / "gen" / sRelativa, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }

    fs::path m_generador;
    // Holds all that a test writes: the sheets, salida.txt and gen.
    fs::path m_dir;
    // Standard output and standard error together, from the latest run that started.
    std::string m_salida;
};

struct SCasoMalo {
    const char* pszNombre;
    // Fields are context, key, element ("-" for a plain key, a number for a list), language, text
    // and optional flags.
    std::vector<std::string> aFilas;
    const char* pszMensaje;  // part of the generator's message
};

TEST_F(Generador, RechazaHojasDefectuosas)
{
    // The bytes are chosen per fault: \xC4\x99 is well-formed UTF-8 without a Windows-1252 byte,
    // \xE9 alone is an unfinished sequence, and \xC0\xAF is an overlong slash. "\x01" "dos" is
    // split because the d would otherwise be read as a further hex digit. In "place of another
    // type" the arguments are s, d and the further d, so %2$s meets a d.
    const std::vector<SCasoMalo> aCasos = {
        {"placeholder of another type", {"tx_a\tTF_X_d\t-\tes\t%d goles", "tx_a\tTF_X_d\t-\ten\t%s goals"}, "placeholders"},
        {"placeholder missing", {"tx_a\tTF_X\t-\tes\t%s y %s", "tx_a\tTF_X\t-\tit\t%s e basta"}, "placeholders"},
        {"placeholder added", {"tx_a\tTF_X\t-\tes\t%s", "tx_a\tTF_X\t-\tde\t%s %s"}, "placeholders"},
        {"more arguments despite the flag", {"tx_a\tTF_X\t-\tes\t%s", "tx_a\tTF_X\t-\tde\t%s %d\tfewer-args"}, "leading run"},
        {"other order despite the flag", {"tx_a\tTF_X\t-\tes\t%s %d", "tx_a\tTF_X\t-\tde\t%d\tfewer-args"}, "leading run"},
        {"percent sign dropped", {"tx_a\tTX_P\t-\tes\t50%%", "tx_a\tTX_P\t-\tfr\t50"}, "placeholders"},
        {"lone percent sign", {"tx_a\tTX_P\t-\tes\t50 %"}, "no valid conversion"},
        {"star width", {"tx_a\tTX_P\t-\tes\t%*d"}, "'*'"},
        {"character outside the code page", {"tx_a\tTX_X\t-\tes\tSzcz\xC4\x99sny"}, "no Windows-1252 byte"},
        {"arrow outside the code page", {"tx_a\tTX_X\t-\tes\tA \xE2\x86\x92 B"}, "no Windows-1252 byte"},
        {"malformed UTF-8", {"tx_a\tTX_X\t-\tes\tCaf\xE9"}, "malformed UTF-8"},
        {"overlong UTF-8", {"tx_a\tTX_X\t-\tes\t\xC0\xAF"}, "malformed UTF-8"},
        {"raw control character", {"tx_a\tTX_X\t-\tes\tuno\x01" "dos"}, "control character"},
        {"unknown escape", {"tx_a\tTX_X\t-\tes\tuno\\qdos"}, "unknown escape"},
        {"gap in a list", {"tx_a\tLISTA\t0\tes\tcero", "tx_a\tLISTA\t2\tes\tdos"}, "no Spanish (es) row"},
        {"translation without Spanish", {"tx_a\tTX_X\t-\ten\tonly English"}, "no Spanish (es) row"},
        {"list too long", {"tx_a\tLISTA\t32\tes\tx"}, "element must be"},
        {"second row for a text", {"tx_a\tTX_X\t-\tes\tuno", "tx_a\tTX_X\t-\tes\tdos"}, "a second es row"},
        {"plain key and list", {"tx_a\tTX_X\t-\tes\tuno", "tx_a\tTX_X\t0\tar\tdos"}, "both a plain key and a list"},
        {"unknown language", {"tx_a\tTX_X\t-\tpt\tum"}, "unknown language"},
        {"Spanish refers to itself", {"tx_a\tTX_X\t-\tes\t=es"}, "cannot refer to itself"},
        {"empty string inside a text", {"tx_a\tTX_X\t-\tes\tuno\\0\\0dos"}, "empty string inside"},
        {"too few fields", {"tx_a\tTX_X\t-\tes"}, "5 or 6"},
        {"bad key", {"tx_a\t1X\t-\tes\tuno"}, "bad key"},
        {"bad context", {"tx a\tTX_X\t-\tes\tuno"}, "bad context"},
        {"unknown flag", {"tx_a\tTX_X\t-\tes\tuno\tloose"}, "unknown flag"},
        {"place beyond the arguments", {"tx_a\tTF_X\t-\tes\t%s %d", "tx_a\tTF_X\t-\ten\t%3$d %1$s"}, "beyond the 2"},
        {"place of another type", {"tx_a\tTF_X\t-\tes\t%s %d\tmore-args=d", "tx_a\tTF_X\t-\ten\t%2$s"}, "taken as %s"},
        {"places for some conversions", {"tx_a\tTF_X\t-\tes\t%s %d", "tx_a\tTF_X\t-\ten\t%2$d %s"}, "without one"},
        {"Spanish with places", {"tx_a\tTF_X\t-\tes\t%2$d %1$s"}, "in order, without places"},
        {"further arguments on a translation", {"tx_a\tTF_X\t-\tes\t%s", "tx_a\tTF_X\t-\ten\t%s\tmore-args=d"}, "unknown flag"},
        {"further arguments of no conversion", {"tx_a\tTF_X\t-\tes\t%s\tmore-args=dx"}, "unknown flag"},
        {"further arguments that differ", {"tx_a\tL\t0\tes\t%s\tmore-args=d", "tx_a\tL\t1\tes\t%s\tmore-args=dd"}, "differs"},
        {"a text kept empty that is not", {"tx_a\tTX_X\t-\tes\tuno", "tx_a\tTX_X\t-\ten\tone\tnone"}, "unknown flag"},
    };
    for (const auto& c : aCasos) {
        const auto hoja = Hoja("mala.tsv", c.aFilas);
        EXPECT_EQ(Generar({hoja}), 1) << c.pszNombre;
        EXPECT_NE(m_salida.find(c.pszMensaje), std::string::npos) << c.pszNombre << ":\n" << m_salida;
        EXPECT_NE(m_salida.find("mala.tsv:"), std::string::npos) << c.pszNombre << ": names the file and line";
        // The folder is new and every case should be refused, so this file can exist only if the
        // generator wrote sources in spite of a fault.
        EXPECT_FALSE(fs::exists(m_dir / "gen" / "textos_mala.cpp")) << c.pszNombre;
    }
}

TEST_F(Generador, RechazaCabeceraYHojasRepetidas)
{
    {
        const fs::path ruta = m_dir / "sincabecera.tsv";
        // Written without Hoja to leave out the header. The temporary stream is destroyed at the
        // end of the statement, so the file is complete before the run.
        std::ofstream(ruta) << "tx_a\tTX_X\t-\tes\tuno\n";
        EXPECT_EQ(Generar({ruta}), 1);
        EXPECT_NE(m_salida.find("header"), std::string::npos) << m_salida;
    }
    const auto a = Hoja("a.tsv", {"tx_a\tTX_X\t-\tes\tuno"});
    // The same context and key as in a.tsv but another language, so the fault is the division over
    // two sheets and not a repeated row.
    const auto b = Hoja("b.tsv", {"tx_a\tTX_X\t-\tar\tdos"});
    EXPECT_EQ(Generar({a, b}), 1);
    EXPECT_NE(m_salida.find("already in the sheet a"), std::string::npos) << m_salida;
    EXPECT_EQ(Generar({a}, {a}), 1);
    EXPECT_NE(m_salida.find("given twice"), std::string::npos) << m_salida;
}

TEST_F(Generador, AceptaLoQueLaHojaPermiteYCuentaLaCobertura)
{
    // A doubled backslash here is a single one in the sheet: \0 separates the strings of one text,
    // and \= keeps a leading equals sign literal, where a bare =es refers to the Spanish text.
    const auto hoja = Hoja("buena.tsv", {
        "tx_a\tTF_X_s_d\t-\tes\t%s marca %d goles (100%%)",
        "tx_a\tTF_X_s_d\t-\tar\t=es",
        "tx_a\tTF_X_s_d\t-\ten\t%s scores %d goals (100%%)",
        "tx_a\tTF_X_s_d\t-\tfr\t",                       // empty: no argument, no check
        "tx_a\tTF_X_s_d\t-\tde\t%s trifft\tfewer-args",   // a leading run of the arguments
        "tx_a\tTX_EURO\t-\tes\t5 \xE2\x82\xAC \xE2\x80\x99" "bien\xE2\x80\x99",  // UTF-8 euro sign and right quote
        "tx_a\tLISTA\t0\tes\tZurdo\\0ZURDO",
        "tx_a\tLISTA\t0\tar\tZurdo\\0ZURDO",
        "tx_a\tLISTA\t1\tes\t",
        "tx_a\tLISTA\t1\tit\ta",
        "tx_a\tTX_IGUAL\t-\tes\t\\=es y \\\\",
        "tx_a\tTX_IGUAL_2\t-\tes\tdos",
        "tx_a\tTX_1_2\t-\tes\tsemis",
        "-\tNOMBRE\t-\tes\tPRODUCTO",
    });
    ASSERT_EQ(Generar({hoja}), 0) << m_salida;
    const std::string sFuente = Leer("textos_buena.cpp");
    // The euro sign is byte 0x80, octal 200, and the right quote 0x92, octal 222. Octal escapes of
    // three digits cannot absorb a character that follows.
    EXPECT_NE(sFuente.find("\"5 \\200 \\222bien\\222\\000\""), std::string::npos) << "Windows-1252 bytes, then the list's end";
    EXPECT_NE(sFuente.find("\"Zurdo\\000ZURDO\\000\""), std::string::npos);
    EXPECT_NE(sFuente.find("\"=es y \\\\\\000\""), std::string::npos);
    EXPECT_NE(sFuente.find("\"TX_IGUAL(tx_a)\\000\""), std::string::npos) << "a _2 key shows the display without the suffix";
    EXPECT_NE(sFuente.find("\"TX_1_2(tx_a)\\000\""), std::string::npos) << "only when the context holds the key without it";
    EXPECT_NE(sFuente.find("\"LISTA#1(tx_a)\\000\""), std::string::npos);
    // The list's size is part of the declared type: elements 0 and 1 give [2].
    EXPECT_NE(Leer("texts/tx_a.h").find("constinit inline const char* const (&LISTA)[2]"), std::string::npos);
    EXPECT_NE(Leer("texts/sin_contexto.h").find("constinit inline const char* const& NOMBRE"), std::string::npos);

    // tx_a: 6 keys, 7 texts (LISTA counts twice). Spanish: 6 own, 1 empty.
    // Argentine: rows for TF_X (=es) and LISTA#0 (the same text), both Spanish; the
    // five texts without a row show Spanish too, but LISTA#1, whose Spanish text is
    // empty, stays empty. Italian: LISTA#1 its own, the six others without a row.
    const auto linea = [&] {
        // A missing summary line gives an empty string; the counts below then stay 0 and the
        // checks fail with the output shown.
        const size_t p = m_salida.find("tx_a ");
        return p == std::string::npos ? std::string() : m_salida.substr(p, m_salida.find('\n', p) - p);
    }();
    std::istringstream ss(linea);
    std::string sContexto, sEs, sAr, sEn, sIt, sFr, sCa, sDe;
    int nClaves = 0, nTextos = 0;
    // The columns follow the language codes 1 to 7; sCa is read so that sDe gets the last one.
    ss >> sContexto >> nClaves >> nTextos >> sEs >> sAr >> sEn >> sIt >> sFr >> sCa >> sDe;
    EXPECT_EQ(nClaves, 6) << m_salida;
    EXPECT_EQ(nTextos, 7);
    // A cell reads own/Spanish/empty, which add up to the 7 texts, then +n for those without a
    // row. French is 0/5/2+6: its one row is empty and LISTA#1 falls back to an empty Spanish
    // text, which makes 2 empty, while the other five show Spanish.
    EXPECT_EQ(sEs, "6/0/1");
    EXPECT_EQ(sAr, "0/6/1+5");
    EXPECT_EQ(sEn, "1/5/1+6");
    EXPECT_EQ(sIt, "1/6/0+6");
    EXPECT_EQ(sFr, "0/5/2+6");
    EXPECT_EQ(sDe, "1/5/1+6");
}

// A translation takes its arguments by their places in its own order, leaving some out, the further
// ones its Spanish row names included; the catalogue tells the further ones to the checks.
TEST_F(Generador, AceptaArgumentosPorSusPlazas)
{
    // Further arguments are numbered after the text's own. TF_M#0 has three, so the two of
    // more-args=dd are places 4 and 5; TF_M#1 has four, so they are 5 and 6. The flag stands only
    // on element 0 and yet serves element 1, because it belongs to the whole key.
    const auto hoja = Hoja("plazas.tsv", {
        "tx_a\tTF_M\t0\tes\t%s gana %d-%d\tmore-args=dd",
        "tx_a\tTF_M\t0\ten\t%1$s won %4$d-%5$d",
        "tx_a\tTF_M\t0\tde\t%1$s gewinnt %2$d:%3$d",
        "tx_a\tTF_M\t1\tes\t%s y %s empatan %d-%d",
        "tx_a\tTF_M\t1\tfr\t%2$s et %1$s font %5$d-%6$d",
        "tx_a\tTF_N\t-\tes\t%s de %s",
        "tx_a\tTF_N\t-\tca\t%2$s: %1$s",
    });
    ASSERT_EQ(Generar({hoja}), 0) << m_salida;
    const std::string sCatalogo = Leer("catalogo_generado.cpp");
    EXPECT_NE(sCatalogo.find("::TF_M, \"dd\"}"), std::string::npos) << sCatalogo;
    EXPECT_NE(sCatalogo.find("::TF_N, \"\"}"), std::string::npos) << sCatalogo;
}

// The texts a language keeps as the Spanish ones ("same") or empty ("none") on purpose are the
// catalogue's list the checks for untranslated texts pass; an empty text without the flag is not.
TEST_F(Generador, ListaLosTextosIgualesOVaciosAProposito)
{
    // With one plain key in the sheet, the first two numbers of each triple below are 0 and the
    // third is the language code.
    const auto hoja = Hoja("iguales.tsv", {"tx_a\tTX_X\t-\tes\tel ", "tx_a\tTX_X\t-\ten\t\tnone",
                                           "tx_a\tTX_X\t-\tde\t", "tx_a\tTX_X\t-\tca\t=es\tsame"});
    ASSERT_EQ(Generar({hoja}), 0) << m_salida;
    const std::string sCatalogo = Leer("catalogo_generado.cpp");
    EXPECT_NE(sCatalogo.find("{0, 0, 3},"), std::string::npos) << sCatalogo;  // English, left empty
    EXPECT_NE(sCatalogo.find("{0, 0, 6},"), std::string::npos) << sCatalogo;  // Catalan, as the Spanish
    // Means something only because the finds above show that the catalogue was read.
    EXPECT_EQ(sCatalogo.find("{0, 0, 7},"), std::string::npos) << sCatalogo;  // German: empty, not marked
    EXPECT_NE(sCatalogo.find("g_nIguales = 2;"), std::string::npos) << sCatalogo;
}

TEST_F(Generador, NoReescribeFuentesSinCambios)
{
    const auto hoja = Hoja("fija.tsv", {"tx_a\tTX_X\t-\tes\tuno"});
    ASSERT_EQ(Generar({hoja}), 0) << m_salida;
    const auto antes = fs::last_write_time(m_dir / "gen" / "texts" / "tx_a.h");
    // Set back an hour so that a rewrite is sure to show: two runs in quick succession could
    // otherwise leave equal times.
    fs::last_write_time(m_dir / "gen" / "texts" / "tx_a.h", antes - std::chrono::hours(1));
    // Read back from the file, since the file system may store the time more coarsely than it was
    // given.
    const auto atrasada = fs::last_write_time(m_dir / "gen" / "texts" / "tx_a.h");
    ASSERT_EQ(Generar({hoja}), 0) << m_salida;
    EXPECT_EQ(fs::last_write_time(m_dir / "gen" / "texts" / "tx_a.h"), atrasada) << "an unchanged file is left alone";
}

}  // namespace
