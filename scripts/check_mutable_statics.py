#!/usr/bin/env python3
"""Fails when code above the engine keeps state in a static: a variable at namespace scope,
a static data member or a function's static local that is not a constant. The game's
state belongs to the engine that runs the match (platform/core/statics.h: StaticRef,
StaticEvent and StaticValue are constant keys into it), so that two matches can run in one
process, on two threads, without sharing anything.

    scripts/check_mutable_statics.py [SRC_DIR=src]
    scripts/check_mutable_statics.py --self-test   (each kind of mutable static must fail)

platform/ is not checked: the engine layer owns the few process-wide things (the world
table that handles resolve through, the current world of each thread).
"""
import re
import sys
import tempfile
from pathlib import Path

SCOPE_NAMESPACE, SCOPE_CLASS, SCOPE_CODE = "namespace", "class", "code"


def strip(text: str) -> str:
    """Comments, string and character literals and preprocessor lines become blanks."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i) if m else -1
            i = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""')
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append('""' if c == '"' else "' '")
        elif c == "#" and (i == 0 or text[:i].rstrip(" \t").endswith("\n")):
            # a preprocessor line, with its continuations
            while i < n and text[i] != "\n":
                i += 2 if text[i] == "\\" else 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def opens_scope(head: str) -> str:
    """What a `{` opens, from the statement text before it."""
    h = " ".join(head.split())
    if re.search(r'(^|[\s;])(inline\s+)?namespace(\s+[\w:]+)?\s*$', h) or re.search(r'extern\s+""\s*$', h):
        return SCOPE_NAMESPACE
    if re.search(r'\b(class|struct|union|enum)\b', h) and "(" not in h.split("=")[0] and "=" not in h:
        return SCOPE_CLASS
    return SCOPE_CODE


def is_initializer_brace(head: str) -> bool:
    """A `{` that starts a variable's initializer (`T x = {`, `T x{`) rather than a body."""
    h = head.strip()
    if not h:
        return False
    if h.endswith("=") or h.endswith(","):
        return True
    # `Type name{` with no parenthesis: a brace-initialised variable
    return bool(re.search(r'[\w>\]]\s+[\w:]+$', h)) and "(" not in h and not re.search(
        r'\b(class|struct|union|enum|namespace|extern)\b', h)


def declaration_verdict(stmt: str, scope: str) -> bool:
    """True when a statement at namespace or class scope (or a static local) declares a
    mutable variable."""
    s = " ".join(stmt.split())
    s = re.sub(r'^((public|private|protected)\s*:\s*)+', "", s)
    if not s:
        return False
    s = re.sub(r'^template\s*<.*?>\s*(?=[A-Za-z_])', "", s)
    first = s.split(" ", 1)[0]
    if first in {"using", "typedef", "friend", "static_assert", "return", "case", "default", "goto",
                 "break", "continue", "namespace"}:
        return False
    if scope == SCOPE_CODE and not re.match(r'^(static|thread_local)\b', s) and \
            not re.search(r'\b(static|thread_local)\b', s.split("=")[0]):
        return False
    if scope == SCOPE_CLASS and not re.search(r'\b(static|thread_local)\b', s.split("=")[0]):
        return False
    if re.match(r'^(enum|class|struct|union)\b[^=(]*$', s):
        return False  # a forward declaration or an opaque enum
    if re.match(r'^extern\s+""\s*$', s):
        return False
    head = re.split(r'=|\{', s, maxsplit=1)[0]
    if re.search(r'\boperator\b', head):
        return False
    if "(" in head:
        return False  # a function (a variable with constructor arguments is not our style)
    if re.search(r'\b(constexpr|consteval)\b', head):
        return False
    # a constant: `const T x`, `T const x`, `T* const x`; a pointer to const is still mutable
    decl = re.sub(r'<[^<>]*>', "<>", head)
    decl = re.sub(r'<[^<>]*>', "<>", decl)
    if re.search(r'\*\s*const\b', decl):
        return False
    if re.search(r'\bconst\b', decl) and not re.search(r'\bconst\b[^*]*\*(?!\s*const)', decl):
        return False
    if re.search(r'&\s*[\w]+\s*$', decl) and not re.search(r'\bstatic\b', decl):
        return False  # a reference at namespace scope cannot be re-seated
    return bool(re.search(r'[\w\]>]\s*(\[[^\]]*\])?\s*$', head))


def scan(text: str, path: str) -> list:
    code = strip(text)
    problems = []
    stack = []  # (scope, statement start line)
    stmt = []
    init_depth = 0
    line = 1

    def scope_now():
        return stack[-1] if stack else SCOPE_NAMESPACE

    for c in code:
        if c == "\n":
            line += 1
        if init_depth:
            stmt.append(c)
            if c == "{":
                init_depth += 1
            elif c == "}":
                init_depth -= 1
            continue
        if c == "{":
            head = "".join(stmt)
            if scope_now() != SCOPE_CODE and is_initializer_brace(head):
                stmt.append(c)
                init_depth = 1
                continue
            if scope_now() == SCOPE_CODE and re.search(r'\b(static|thread_local)\b', head) and is_initializer_brace(head):
                stmt.append(c)
                init_depth = 1
                continue
            stack.append(opens_scope(head) if scope_now() != SCOPE_CODE else SCOPE_CODE)
            stmt = []
        elif c == "}":
            if stack:
                stack.pop()
            stmt = []
        elif c == ";":
            text_stmt = "".join(stmt)
            if declaration_verdict(text_stmt, scope_now()):
                problems.append(f"{path}:{line}: a mutable static: {' '.join(text_stmt.split())[:120]}")
            stmt = []
        else:
            stmt.append(c)
    return problems


def check(src: Path) -> list:
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp"} or not path.is_file():
            continue
        rel = path.relative_to(src)
        if rel.parts[0] == "platform":
            continue
        problems += scan(path.read_text(encoding="utf-8", errors="replace"), str(rel))
    return problems


SELF_TEST_BAD = {
    "namespace_int.cpp": "namespace game {\nint counter = 0;\n}\n",
    "anonymous.cpp": "namespace game {\nnamespace {\nbool armed = false;\n}\n}\n",
    "member.h": "namespace game {\nclass A {\n public:\n  static inline bool Flag = false;\n};\n}\n",
    "local.cpp": "namespace game {\nint next() {\n  static int n = 0;\n  return ++n;\n}\n}\n",
    "local_brace.cpp": "void f() {\n  static std::vector<int> seen{};\n}\n",
    "pointer_to_const.cpp": "namespace game {\nconst char* name = \"x\";\n}\n",
    "thread_local.cpp": "namespace game {\nthread_local int perThread = 0;\n}\n",
    "inline_var.h": "namespace game {\ninline std::string lastName;\n}\n",
}
SELF_TEST_GOOD = """namespace game {
namespace {
const int kLimit = 3;
constexpr double kRate = 0.5;
const char* const kName = "x";
const std::vector<int> kTable = {1, 2, 3};
}  // namespace
inline const platform::StaticValue<bool> Armed{false};
class A {
 public:
  static constexpr int kMax = 4;
  static inline const platform::StaticRef<A> Instance;
  static int helper(int x);
  static A& of(bool enemy) { return enemy ? *Instance : *Instance; }
  int perInstance = 0;
  bool operator==(const A&) const = default;
 private:
  std::map<int, int> cache_;
};
struct Forward;
enum class Kind { One, Two };
void f() {
  int local = 0;
  static const std::string kText = "t";
  static constexpr int kN = 2;
  for (int i = 0; i < 3; ++i) local += i;
}
}  // namespace game
"""


def self_test() -> int:
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        (root / "match").mkdir()
        (root / "match" / "good.cpp").write_text(SELF_TEST_GOOD)
        found = check(root)
        if found:
            print("self-test: constants were refused:\n  " + "\n  ".join(found))
            return 1
        for name, text in SELF_TEST_BAD.items():
            bad = root / "match" / name
            bad.write_text(text)
            if not check(root):
                print(f"self-test: {name} passed:\n{text}")
                return 1
            bad.unlink()
    print("mutable statics self-test: ok")
    return 0


def main(argv) -> int:
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test()
    src = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent / "src"
    problems = check(src)
    for p in problems:
        print(p)
    if problems:
        print("mutable statics: FAILED (keep game state in the engine: platform/core/statics.h)")
        return 1
    print("mutable statics: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
