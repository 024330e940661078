// The engine's growable arrays: growth and shrink keep contents, new elements
// start in their type's initial state, and the copying and editing operations keep order, for plain and
// class element types.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lienzo/lista.h"
#include "platform/lienzo/listacorta.h"
#include "platform/lienzo/memoria.h"

namespace {
struct Plano {
    int a;
    short b;
    char c[6];
    bool operator==(const Plano& o) const { return a == o.a && b == o.b; }
};

// A plain record whose fields start at values other than zero.
struct ConValores {
    uint16_t equipo = 0;
    int16_t entrenador = -1;
    uint32_t clave = 0xFFFFFFFF;
    float puntuacion = 40.0f;
    uint8_t bytes[3] = {7, 0, 9};
};
static_assert(std::is_trivially_copyable_v<ConValores>);

// A class element that owns memory, so that a lost destructor or a bitwise
// move shows up as a leak or a double free under the sanitizers.
struct Nombre {
    std::string texto;
    bool operator==(const Nombre& o) const { return texto == o.texto; }
};

template <class T>
std::vector<T> Contenido(const CLista<T>& l)
{
    return std::vector<T>(l.begin(), l.end());
}
}  // namespace

TEST(MemoriaMotor, ResizeKeepsContentsAndZeroesTheTail)
{
    void* b = MemAllocFun(8);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(MemSizeFun(b), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(static_cast<unsigned char*>(b)[i], 0);
    std::memset(b, 0xAB, 8);
    ASSERT_TRUE(ResizeMemFun(&b, 3));
    ASSERT_TRUE(ResizeMemFun(&b, 100));
    EXPECT_EQ(MemSizeFun(b), 100u);
    const unsigned char* p = static_cast<unsigned char*>(b);
    EXPECT_EQ(p[2], 0xAB);
    for (int i = 3; i < 100; ++i)
        ASSERT_EQ(p[i], 0) << i;
    ASSERT_TRUE(ResizeMemFun(&b, 0));
    EXPECT_EQ(b, nullptr);
    EXPECT_FALSE(ResizeMemFun(nullptr, 4));
    EXPECT_EQ(MemAllocFun(static_cast<std::size_t>(-1)), nullptr);
    MemFreeFun(nullptr);
}

TEST(MemoriaMotor, GrowingAgainWithinTheReserveStillZeroesTheTail)
{
    // A block grown step by step keeps room in reserve; bytes given up and taken back inside it
    // read as zero again, and the size is always the one asked for.
    void* b = MemAllocFun(1);
    ASSERT_NE(b, nullptr);
    for (std::size_t n = 2; n <= 200; ++n) {
        ASSERT_TRUE(ResizeMemFun(&b, n));
        ASSERT_EQ(MemSizeFun(b), n);
        ASSERT_EQ(static_cast<unsigned char*>(b)[n - 1], 0) << n;
        static_cast<unsigned char*>(b)[n - 1] = 0xCD;
    }
    ASSERT_TRUE(ResizeMemFun(&b, 120));
    ASSERT_TRUE(ResizeMemFun(&b, 200));
    const unsigned char* p = static_cast<unsigned char*>(b);
    EXPECT_EQ(p[119], 0xCD);
    for (int i = 120; i < 200; ++i)
        ASSERT_EQ(p[i], 0) << i;
    // Shrinking far below the reserve and growing again keeps the contents too.
    ASSERT_TRUE(ResizeMemFun(&b, 3));
    ASSERT_TRUE(ResizeMemFun(&b, 50));
    EXPECT_EQ(static_cast<unsigned char*>(b)[2], 0xCD);
    for (int i = 3; i < 50; ++i)
        ASSERT_EQ(static_cast<unsigned char*>(b)[i], 0) << i;
    MemFreeFun(b);
}

// A block resized without zeroing keeps its contents up to the smaller size as ResizeMemFun does;
// what it leaves unset never shows through a later zeroing growth, nor through a block emptied to
// size 0 (its room kept) and grown again.
TEST(MemoriaMotor, AResizeWithoutZeroesLeavesNothingStaleForALaterGrowth)
{
    auto llenar = [](void* b, std::size_t desde, std::size_t hasta, unsigned char v) {
        std::memset(static_cast<unsigned char*>(b) + desde, v, hasta - desde);
    };
    auto ceros = [](const void* b, std::size_t desde, std::size_t hasta) {
        for (std::size_t i = desde; i < hasta; ++i)
            if (static_cast<const unsigned char*>(b)[i] != 0)
                return false;
        return true;
    };
    void* b = nullptr;
    ASSERT_TRUE(ResizeMemFunSinCeros(&b, 16));  // a null block is allocated
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(MemSizeFun(b), 16u);
    llenar(b, 0, 16, 0xAB);
    // Steps over the same block: each size, whether it is zeroing, and the bytes [desde, hasta) that
    // must then read as zero; after each step the block is written all over again.
    struct CPaso {
        std::size_t bytes;
        bool ceros;
        std::size_t desde, hasta;
    };
    const CPaso pasos[] = {
        {8, false, 0, 0},    {40, false, 0, 0},  {20, true, 0, 0},    {40, true, 20, 40},  {30, false, 0, 0},
        {40, true, 30, 40},  {200, false, 0, 0}, {120, false, 0, 0}, {200, true, 120, 200}, {3, true, 0, 0},
        {60, false, 0, 0},   {90, true, 60, 90},
    };
    std::size_t antes = 16;
    for (const CPaso& p : pasos) {
        SCOPED_TRACE(p.bytes);
        std::vector<unsigned char> guardado(static_cast<const unsigned char*>(b),
                                            static_cast<const unsigned char*>(b) + antes);
        ASSERT_TRUE(p.ceros ? ResizeMemFun(&b, p.bytes) : ResizeMemFunSinCeros(&b, p.bytes));
        ASSERT_EQ(MemSizeFun(b), p.bytes);
        const std::size_t kept = antes < p.bytes ? antes : p.bytes;
        EXPECT_TRUE(std::equal(guardado.begin(), guardado.begin() + static_cast<std::ptrdiff_t>(kept),
                               static_cast<const unsigned char*>(b)))
            << "the contents up to the smaller size are kept";
        EXPECT_TRUE(ceros(b, p.desde, p.hasta));
        llenar(b, 0, p.bytes, static_cast<unsigned char>(0x11 + p.bytes));
        antes = p.bytes;
    }
    // Emptied to size 0 with its room kept: a growth within the room stays in place and reads as
    // zero from the start, whatever the block held.
    void* const lugar = b;
    VaciarMemFun(b);
    EXPECT_EQ(MemSizeFun(b), 0u);
    ASSERT_TRUE(ResizeMemFun(&b, 80));
    EXPECT_EQ(b, lugar);
    EXPECT_TRUE(ceros(b, 0, 80));
    llenar(b, 0, 80, 0xEE);
    VaciarMemFun(b);
    ASSERT_TRUE(ResizeMemFunSinCeros(&b, 50));
    EXPECT_EQ(b, lugar) << "an unset fill within the room stays in place too";
    EXPECT_EQ(MemSizeFun(b), 50u);
    llenar(b, 0, 50, 0x77);
    ASSERT_TRUE(ResizeMemFun(&b, 90));
    EXPECT_TRUE(ceros(b, 50, 90)) << "the unset fill's size, not the old one, bounds what is kept";
    VaciarMemFun(nullptr);
    ASSERT_TRUE(ResizeMemFunSinCeros(&b, 0));
    EXPECT_EQ(b, nullptr);
}

TEST(CLista, GrowthAndShrinkKeepContentsAndNewElementsAreZero)
{
    // Sizes visited in turn; after each, the first min(old, new) values are
    // the ones set before, the rest zero.
    const int tamanos[] = {3, 10, 1, 0, 5, 1000, 7};
    CLista<Plano> planos;
    CLista<Nombre> nombres;
    int anterior = 0;
    for (int n : tamanos) {
        SCOPED_TRACE(n);
        planos.SetSize(n);
        nombres.SetSize(n);
        ASSERT_EQ(planos.GetNum(), n);
        ASSERT_EQ(nombres.GetNum(), n);
        if (n == 0) {
            EXPECT_EQ(planos.GetDatos(), nullptr);
            EXPECT_EQ(MemSizeFun(planos.GetDatos()), 0u);
        } else {
            EXPECT_EQ(MemSizeFun(planos.GetDatos()), sizeof(Plano) * n);  // exact size
        }
        for (int i = 0; i < n; ++i) {
            if (i < anterior) {
                EXPECT_EQ(planos[i].a, i * 7);
                EXPECT_EQ(nombres[i].texto, "n" + std::to_string(i));
            } else {
                EXPECT_EQ(planos[i].a, 0);
                EXPECT_EQ(planos[i].b, 0);
                for (char ch : planos[i].c)
                    EXPECT_EQ(ch, 0);
                EXPECT_EQ(nombres[i].texto, "");
            }
        }
        for (int i = 0; i < n; ++i) {
            planos[i].a = i * 7;
            nombres[i].texto = "n" + std::to_string(i);
        }
        anterior = n;
    }
    planos.SetSize(-4);
    EXPECT_EQ(planos.GetNum(), 0);
    EXPECT_TRUE(planos.IsEmpty());
}

TEST(CLista, CopyAppendInsertAndRemoveKeepOrder)
{
    auto N = [](const char* t) { return Nombre{t}; };
    CLista<Nombre> l;
    l.Anadir(N("b"));
    l.Insert(0, N("a"));
    l.Insert(2, N("d"));
    l.Insert(2, N("c"));
    EXPECT_EQ(Contenido(l), (std::vector<Nombre>{N("a"), N("b"), N("c"), N("d")}));

    const Nombre mas[] = {N("e"), N("f")};
    l.Append(mas, 2);
    l.Append(nullptr, 3);
    l.Append(mas, 0);
    EXPECT_EQ(l.GetNum(), 6);
    EXPECT_EQ(l.Buscar(N("f")), 5);
    EXPECT_EQ(l.Buscar(N("z")), -1);

    l.RemoveAt(0);
    l.RemoveAt(4);
    l.RemoveAt(1);
    EXPECT_EQ(Contenido(l), (std::vector<Nombre>{N("b"), N("d"), N("e")}));

    CLista<Nombre> copia(l);
    CLista<Nombre> asignada;
    asignada.Anadir(N("x"));
    asignada = l;
    l[0].texto = "cambiado";
    EXPECT_EQ(Contenido(copia), (std::vector<Nombre>{N("b"), N("d"), N("e")}));
    EXPECT_EQ(Contenido(asignada), Contenido(copia));
    asignada = asignada;  // self-assignment keeps the list
    EXPECT_EQ(asignada.GetNum(), 3);

    CLista<Nombre> movida(std::move(copia));
    EXPECT_EQ(copia.GetNum(), 0);
    EXPECT_EQ(movida.GetNum(), 3);
    movida.RemoveAll();
    EXPECT_EQ(movida.GetDatos(), nullptr);

    // Anadir and Insert of an element of the list itself copy it first.
    CLista<Nombre> propia;
    propia.Anadir(N("uno"));
    for (int i = 0; i < 5; ++i)
        propia.Anadir(propia[0]);
    propia.Insert(1, propia[5]);
    EXPECT_EQ(propia.GetNum(), 7);
    for (const Nombre& n : propia)
        EXPECT_EQ(n.texto, "uno");
}

TEST(CLista, AppendingTheListToItselfDoublesIt)
{
    CLista<int> numeros;
    for (int i = 1; i <= 4; ++i)
        numeros.Anadir(i);
    numeros.Append(numeros.GetDatos(), numeros.GetNum());
    EXPECT_EQ(Contenido(numeros), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));

    CLista<Nombre> nombres;
    nombres.Anadir(Nombre{"x"});
    nombres.Anadir(Nombre{"y"});
    nombres.Append(nombres.GetDatos() + 1, 1);
    nombres.Append(nombres.GetDatos(), nombres.GetNum());
    ASSERT_EQ(nombres.GetNum(), 6);
    EXPECT_EQ(nombres[2].texto, "y");
    EXPECT_EQ(nombres[5].texto, "y");
}

// Every way a list grows gives a new element the initial values of its type, the
// elements it keeps stay as they were.
TEST(CLista, NewElementsOfARecordWithInitialValuesTakeThem)
{
    auto inicial = [](const ConValores& e) {
        return e.equipo == 0 && e.entrenador == -1 && e.clave == 0xFFFFFFFFu && e.puntuacion == 40.0f &&
               e.bytes[0] == 7 && e.bytes[1] == 0 && e.bytes[2] == 9;
    };
    CLista<ConValores> l(2);
    ASSERT_EQ(l.GetNum(), 2);
    EXPECT_TRUE(inicial(l[0]));
    EXPECT_TRUE(inicial(l[1]));
    l[0].entrenador = 12;
    l[1].clave = 5;
    l.SetSize(5);
    EXPECT_EQ(l[0].entrenador, 12);
    EXPECT_EQ(l[1].clave, 5u);
    for (int i = 2; i < 5; ++i)
        EXPECT_TRUE(inicial(l[i])) << i;
    // Shrinking and growing again: the regrown places start afresh.
    l[4].entrenador = 3;
    l.SetSize(1);
    l.SetSize(5);
    EXPECT_EQ(l[0].entrenador, 12);
    EXPECT_TRUE(inicial(l[4]));
    ConValores* nuevo = l.Add();
    EXPECT_EQ(l.GetNum(), 6);
    EXPECT_TRUE(inicial(*nuevo));
    l.Insert(0, ConValores{1, 2, 3, 4.0f, {0, 0, 0}});
    EXPECT_EQ(l[0].clave, 3u);
    EXPECT_EQ(l[1].entrenador, 12);
    EXPECT_TRUE(inicial(l[6]));
    CListaObj<ConValores> obj;
    EXPECT_TRUE(inicial(*obj.Aniadir()));
}

TEST(CListaObj, AddsZeroedEntries)
{
    CListaObj<Plano> l;
    Plano* p = l.Aniadir();
    p->a = 5;
    Plano* q = l.Aniadir();
    EXPECT_EQ(q->a, 0);
    EXPECT_EQ(l.GetNum(), 2);
    EXPECT_EQ(l[0].a, 5);
    CListaObj<Plano> copia(l);
    EXPECT_EQ(copia[0].a, 5);
}

namespace {
// Records the order of destruction and can be told to fail its construction.
struct Registrado {
    static inline std::vector<int>* destruidos = nullptr;
    static inline int fallarEn = -1;  // construction number that throws
    static inline int construidos = 0;
    int n = 0;
    std::string dueno = "x";  // owns memory, so a lost element leaks
    Registrado()
    {
        if (construidos == fallarEn)
            throw 7;
        n = construidos++;
    }
    Registrado(Registrado&&) = default;
    Registrado& operator=(Registrado&&) = default;
    ~Registrado()
    {
        if (destruidos && !dueno.empty())
            destruidos->push_back(n);
    }
};

// The order in which Registrado elements are destroyed, noted while it lives, their constructions
// counted from 0 and none failing; the noting stops with it, on an assertion's early return too.
struct SOrdenDestruccion {
    std::vector<int> orden;
    SOrdenDestruccion()
    {
        Registrado::destruidos = &orden;
        Registrado::construidos = 0;
        Registrado::fallarEn = -1;
    }
    ~SOrdenDestruccion()
    {
        Registrado::destruidos = nullptr;
        Registrado::fallarEn = -1;
    }
    SOrdenDestruccion(const SOrdenDestruccion&) = delete;
    SOrdenDestruccion& operator=(const SOrdenDestruccion&) = delete;
};
}  // namespace

TEST(CLista, FailedGrowthKeepsTheListAndDestructionRunsFromTheLastDown)
{
    SOrdenDestruccion destruccion;
    std::vector<int>& orden = destruccion.orden;
    {
        CLista<Registrado> l(3);
        Registrado::fallarEn = 4;  // the second of two new elements fails
        EXPECT_THROW(l.SetSize(5), int);
        ASSERT_EQ(l.GetNum(), 3);
        EXPECT_EQ(l[0].n, 0);
        EXPECT_EQ(l[2].n, 2);
        EXPECT_EQ(l[2].dueno, "x");  // contents are back, not left moved-from
        Registrado::fallarEn = -1;
        orden.clear();  // what the failed growth undid is not the point here
    }
    EXPECT_EQ(orden, (std::vector<int>{2, 1, 0}));
}

namespace {
// Fills a list with n elements that differ from the initial state.
void Llenar(CLista<Plano>& l, int n)
{
    l.SetSize(n);
    for (int i = 0; i < n; ++i)
        l[i] = Plano{i + 1, static_cast<short>(-i - 1), {'x', 'y', 'z', 'w', 'v', 'u'}};
}
void Llenar(CLista<ConValores>& l, int n)
{
    l.SetSize(n);
    for (int i = 0; i < n; ++i)
        l[i] = ConValores{static_cast<uint16_t>(i + 1), 5, 6, 7.0f, {1, 2, 3}};
}
void Llenar(CLista<Nombre>& l, int n)
{
    l.SetSize(n);
    for (int i = 0; i < n; ++i)
        l[i].texto = std::string(40, static_cast<char>('a' + i % 26));  // owns memory
}
bool Inicial(const Plano& e)
{
    if (e.a != 0 || e.b != 0)
        return false;
    for (char c : e.c)
        if (c != 0)
            return false;
    return true;
}
bool Inicial(const ConValores& e)
{
    return e.equipo == 0 && e.entrenador == -1 && e.clave == 0xFFFFFFFFu && e.puntuacion == 40.0f &&
           e.bytes[0] == 7 && e.bytes[1] == 0 && e.bytes[2] == 9;
}
bool Inicial(const Nombre& e)
{
    return e.texto.empty();
}

template <class T>
void VaciarYRellenar()
{
    // old size, then the sizes of the fills that follow (below, equal to and past the old size)
    const int casos[][3] = {{5, 2, 9}, {5, 5, 5}, {1, 40, 3}, {12, 3, 1}, {8, 30, 200}};
    for (const auto& caso : casos) {
        CLista<T> l;
        Llenar(l, caso[0]);
        const T* bloque = l.GetDatos();
        l.Vaciar();
        EXPECT_EQ(l.GetNum(), 0);
        EXPECT_TRUE(l.IsEmpty());
        EXPECT_EQ(l.begin(), l.end());
        EXPECT_EQ(l.GetDatos(), bloque) << "the block is kept";
        l.Vaciar();  // emptying an empty list changes nothing
        EXPECT_EQ(l.GetDatos(), bloque);
        for (int k = 1; k < 3; ++k) {
            const int n = caso[k];
            l.SetSize(n);
            ASSERT_EQ(l.GetNum(), n);
            for (int i = 0; i < n; ++i)
                ASSERT_TRUE(Inicial(l[i])) << "fill " << k << " element " << i << " of " << n;
            if (n <= caso[0] && k == 1) {
                EXPECT_EQ(l.GetDatos(), bloque) << "a fill within the old size stays in the block";
            }
            Llenar(l, n);
            l.Vaciar();
            EXPECT_EQ(l.GetNum(), 0);
        }
        // Growing one at a time after emptying starts from initial elements too.
        for (int i = 0; i < caso[0] + 3; ++i)
            ASSERT_TRUE(Inicial(*l.Add())) << i;
        l.Vaciar();
        // A copy of an emptied list holds nothing and no block; a move carries the block.
        CLista<T> copia(l);
        EXPECT_EQ(copia.GetDatos(), nullptr);
        const T* guardado = l.GetDatos();
        CLista<T> movida(std::move(l));
        EXPECT_EQ(movida.GetDatos(), guardado);
        EXPECT_EQ(movida.GetNum(), 0);
        EXPECT_TRUE(Inicial(*movida.Add()));
        movida.Vaciar();
        movida.RemoveAll();
        EXPECT_EQ(movida.GetDatos(), nullptr) << "released";
        // An emptied list that is never filled again releases its block with the list (the
        // leak check of the sanitized build watches this one).
        Llenar(l, caso[0]);
        l.Vaciar();
    }
    CLista<T> nueva;
    nueva.Vaciar();
    EXPECT_EQ(nueva.GetDatos(), nullptr);
}
}  // namespace

namespace {
bool Igual(const Plano& x, const Plano& y)
{
    return x == y;
}
bool Igual(const ConValores& x, const ConValores& y)
{
    return x.equipo == y.equipo && x.entrenador == y.entrenador && x.clave == y.clave &&
           x.puntuacion == y.puntuacion && std::memcmp(x.bytes, y.bytes, sizeof x.bytes) == 0;
}
bool Igual(const Nombre& x, const Nombre& y)
{
    return x == y;
}

template <class T>
void CopiarEnSuBloque()
{
    // the list's size before, the source's size
    const int casos[][2] = {{6, 4}, {6, 6}, {6, 0}, {0, 5}, {3, 9}, {40, 2}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso[0] * 100 + caso[1]);
        CLista<T> l, fuente;
        Llenar(l, caso[0]);
        Llenar(fuente, caso[1]);
        if (caso[1] > 0)
            fuente[0] = T{};  // the source differs from what the list held at its first element
        const T* bloque = l.GetDatos();
        l.CopiarEnSuBloque(fuente);
        ASSERT_EQ(l.GetNum(), fuente.GetNum());
        for (int i = 0; i < l.GetNum(); ++i)
            ASSERT_TRUE(Igual(l[i], fuente[i])) << "element " << i;
        if (caso[0] > 0 && caso[1] <= caso[0] && (4 * caso[1] >= caso[0] || caso[1] == 0)) {
            EXPECT_EQ(l.GetDatos(), bloque) << "a copy that fits stays in the list's block";
        }
        if (caso[1] > 0) {
            EXPECT_NE(l.GetDatos(), fuente.GetDatos()) << "the copy is the list's own";
        }
        // What the copy left past its end reads as new when the list grows again.
        l.SetSize(caso[1] + 3);
        for (int i = caso[1]; i < caso[1] + 3; ++i)
            ASSERT_TRUE(Inicial(l[i])) << i;
        l.CopiarEnSuBloque(l);  // onto itself: nothing changes
        EXPECT_EQ(l.GetNum(), caso[1] + 3);
    }
}
}  // namespace

// A copy made in the list's own block (a match record made new each season) holds what the source
// holds, stays in the block where it fits, and leaves nothing of the old contents for a growth.
TEST(CLista, ACopyInItsOwnBlockMatchesTheSource)
{
    CopiarEnSuBloque<Plano>();
    CopiarEnSuBloque<ConValores>();
    CopiarEnSuBloque<Nombre>();
}

// Emptying keeps the list's block: filled again below, at or past its old size, every element starts
// in its type's initial state; copies, moves, RemoveAll and the list's end release it as before.
TEST(CLista, EmptyingKeepsTheBlockAndARefillStartsAfresh)
{
    VaciarYRellenar<Plano>();
    VaciarYRellenar<ConValores>();
    VaciarYRellenar<Nombre>();
}

namespace {
// The value a fill that writes every element gives element i.
void Escribir(Plano& e, int i)
{
    e = Plano{1000 + i, static_cast<short>(i), {'q', 'r', 's', 't', 'u', 'v'}};
}
void Escribir(ConValores& e, int i)
{
    e = ConValores{static_cast<uint16_t>(2000 + i), 3, 4, 5.0f, {6, 6, 6}};
}
bool Escrito(const Plano& e, int i)
{
    return e.a == 1000 + i && e.b == i && e.c[5] == 'v';
}
bool Escrito(const ConValores& e, int i)
{
    return e.equipo == 2000 + i && e.clave == 4 && e.bytes[2] == 6;
}

template <class T>
void RellenarSinIniciar()
{
    // old size, the size of a fill that writes every element, the size of a plain fill after it
    const int casos[][3] = {{5, 2, 9}, {5, 5, 5}, {8, 3, 8}, {12, 3, 1}, {1, 40, 3}, {6, 0, 6}, {30, 10, 30}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso[0] * 10000 + caso[1] * 100 + caso[2]);
        CLista<T> l;
        Llenar(l, caso[0]);
        const T* bloque = l.GetDatos();
        l.Vaciar();
        const int n = caso[1];
        l.SetSizeSinIniciar(n);
        ASSERT_EQ(l.GetNum(), n);
        if (n == 0 || (n <= caso[0] && 4 * n >= caso[0])) {
            EXPECT_EQ(l.GetDatos(), bloque) << "a fill within the kept room stays in the block";
        }
        for (int i = 0; i < n; ++i)
            Escribir(l[i], i);
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(Escrito(l[i], i)) << i;
        // Emptied again and filled the plain way: every element starts in its initial state, none
        // shows what either fill wrote.
        l.Vaciar();
        const int m = caso[2];
        l.SetSize(m);
        ASSERT_EQ(l.GetNum(), m);
        for (int i = 0; i < m; ++i)
            ASSERT_TRUE(Inicial(l[i])) << "element " << i << " of " << m;
        // Without emptying: the unset growth keeps the elements below the old count, and a plain
        // growth after it starts past the new count.
        for (int i = 0; i < m; ++i)
            Escribir(l[i], i);
        l.SetSizeSinIniciar(m + 4);
        for (int i = 0; i < m; ++i)
            ASSERT_TRUE(Escrito(l[i], i)) << i;
        for (int i = m; i < m + 4; ++i)
            Escribir(l[i], i);
        l.SetSizeSinIniciar(m + 2);
        l.SetSize(m + 7);
        for (int i = 0; i < m + 2; ++i)
            ASSERT_TRUE(Escrito(l[i], i)) << i;
        for (int i = m + 2; i < m + 7; ++i)
            ASSERT_TRUE(Inicial(l[i])) << "grown element " << i;
    }
    CLista<T> l;
    l.SetSizeSinIniciar(-3);
    EXPECT_EQ(l.GetNum(), 0);
    EXPECT_EQ(l.GetDatos(), nullptr);
}
}  // namespace

// A fill that writes every element (a match's settlement) starts them unset in an emptied list's
// block, or in the growth of a list; a plain fill after it still starts every element in its
// initial state, whatever the unset fill or an earlier one left in the block.
TEST(CLista, AnUnsetFillLeavesNothingForALaterFill)
{
    RellenarSinIniciar<Plano>();
    RellenarSinIniciar<ConValores>();
}

// An element whose construction fails while an emptied list is filled in its kept block: the list
// stays empty with its block, and the elements built so far are destroyed.
TEST(CLista, AFailedFillOfAnEmptiedListLeavesItEmpty)
{
    SOrdenDestruccion destruccion;
    std::vector<int>& orden = destruccion.orden;
    {
        CLista<Registrado> l(4);
        const Registrado* bloque = l.GetDatos();
        orden.clear();
        l.Vaciar();
        EXPECT_EQ(orden, (std::vector<int>{3, 2, 1, 0}));
        orden.clear();
        Registrado::fallarEn = 6;  // the third element of the fill
        EXPECT_THROW(l.SetSize(3), int);
        EXPECT_EQ(l.GetNum(), 0);
        EXPECT_EQ(l.GetDatos(), bloque);
        EXPECT_EQ(orden, (std::vector<int>{5, 4}));
        Registrado::fallarEn = -1;
        l.SetSize(3);
        ASSERT_EQ(l.GetNum(), 3);
        EXPECT_EQ(l.GetDatos(), bloque);
        orden.clear();
    }
    EXPECT_EQ(orden.size(), 3u);
}

// A short list against a vector: the same edits leave the same entries, whether they lie in the
// list itself (two of four bytes) or in a block; a copy is its own, and an emptied list keeps its
// block while a copy that fits in place gives it back.
struct Corto {
    uint16_t id = 7;  // a member's initial value, as a state entry has
    uint8_t a = 0;
    uint8_t b = 0;
    bool operator==(const Corto& o) const { return id == o.id && a == o.a && b == o.b; }
};

TEST(CListaCorta, EditsMatchAVectorInPlaceAndInABlock)
{
    static_assert(sizeof(CListaCorta<Corto>) == sizeof(CLista<Corto>));
    static_assert(CListaCorta<Corto>::kEnSitio == 2);
    CListaCorta<Corto> l;
    std::vector<Corto> v;
    bool bloque = false;  // once past two entries, the list keeps its block
    auto igual = [&](const char* paso) {
        ASSERT_EQ(l.GetNum(), static_cast<int>(v.size())) << paso;
        bloque = bloque || v.size() > 2;
        EXPECT_EQ(l.EnBloque(), bloque) << paso;
        for (int i = 0; i < l.GetNum(); ++i)
            EXPECT_EQ(l[i], v[static_cast<size_t>(i)]) << paso << " entry " << i;
        EXPECT_EQ(std::vector<Corto>(l.begin(), l.end()), v) << paso;
    };
    // Edits that cross the two entries in place both ways.
    uint16_t n = 100;
    const struct {
        char op;
        int sitio;
    } pasos[] = {{'a', 0}, {'i', 0}, {'a', 0}, {'i', 1}, {'i', 4}, {'r', 0}, {'r', 2}, {'r', 1},
                 {'s', 5}, {'r', 4}, {'v', 0}, {'a', 0}, {'i', 0}, {'i', 1}, {'r', 0}, {'r', 0}};
    for (const auto& p : pasos) {
        const Corto c{n, static_cast<uint8_t>(n % 7), static_cast<uint8_t>(n % 11)};
        ++n;
        switch (p.op) {
        case 'a':
            l.Anadir(c);
            v.push_back(c);
            break;
        case 'i':
            l.Insert(p.sitio, c);
            v.insert(v.begin() + p.sitio, c);
            break;
        case 'r':
            l.RemoveAt(p.sitio);
            v.erase(v.begin() + p.sitio);
            break;
        case 's':
            l.SetSize(p.sitio);
            v.resize(static_cast<size_t>(p.sitio));
            break;
        case 'v':
            l.Vaciar();
            v.clear();
            break;
        }
        igual(std::string(1, p.op).c_str());
    }
    EXPECT_EQ(l[l.GetNum() - 1].id, v.back().id);
    // New entries from SetSize take the type's initial values, in place and in a block.
    CListaCorta<Corto> nuevos;
    nuevos.SetSize(1);
    EXPECT_EQ(nuevos[0], Corto{});
    nuevos.SetSize(4);
    for (const Corto& c : nuevos)
        EXPECT_EQ(c, Corto{});
}

TEST(CListaCorta, CopiesAreTheirOwnAndEmptyingKeepsTheBlock)
{
    CListaCorta<Corto> l;
    for (uint16_t i = 0; i < 5; ++i)
        l.Anadir(Corto{i, 1, 2});
    ASSERT_TRUE(l.EnBloque());
    const Corto* bloque = l.GetDatos();

    CListaCorta<Corto> copia(l);
    ASSERT_EQ(copia.GetNum(), 5);
    EXPECT_NE(copia.GetDatos(), bloque);
    copia[0].a = 9;
    EXPECT_EQ(l[0].a, 1) << "a copy shares no entry with its source";
    CListaCorta<Corto> asignada;
    asignada.Anadir(Corto{50, 0, 0});
    asignada = l;
    asignada = asignada;  // itself: nothing changes
    ASSERT_EQ(asignada.GetNum(), 5);
    EXPECT_EQ(asignada[4].id, 4);
    asignada[4].id = 40;
    EXPECT_EQ(l[4].id, 4);

    // Emptied, the list keeps its block and fills it again.
    l.Vaciar();
    EXPECT_TRUE(l.IsEmpty());
    l.Anadir(Corto{60, 0, 0});
    EXPECT_EQ(l.GetDatos(), bloque);
    EXPECT_EQ(l[0].id, 60);

    // A copy of one or two entries, from a short list or a list, goes back in place.
    CListaCorta<Corto> corta;
    corta.Anadir(Corto{70, 3, 4});
    l.Copiar(corta);
    EXPECT_FALSE(l.EnBloque());
    ASSERT_EQ(l.GetNum(), 1);
    EXPECT_EQ(l[0], (Corto{70, 3, 4}));
    CLista<Corto> larga;
    for (uint16_t i = 0; i < 3; ++i)
        larga.Anadir(Corto{static_cast<uint16_t>(80 + i), 0, 0});
    asignada.Copiar(larga);
    ASSERT_EQ(asignada.GetNum(), 3);
    EXPECT_EQ(asignada[2].id, 82);
    larga.RemoveAll();
    asignada.Copiar(larga);
    EXPECT_TRUE(asignada.IsEmpty());
    EXPECT_FALSE(asignada.EnBloque());
    l.RemoveAll();
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_FALSE(l.EnBloque());
}
