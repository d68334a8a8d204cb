// A loadable library that is not a language module.
extern "C" __attribute__((visibility("default"))) int SomethingElse() { return 1; }
