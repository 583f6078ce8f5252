// The entry point of every end-to-end test program: runs its cases.
namespace e2e::internal {
int RunCases(int argc, char** argv);
}

int main(int argc, char** argv) {
  return e2e::internal::RunCases(argc, argv);
}
