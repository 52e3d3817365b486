#ifdef __SANITIZE_ADDRESS__

/// Asked by the leak checker. Fontconfig keeps its data behind offsets, which the checker cannot follow, and the
/// graphics drivers never free theirs.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig\nleak:_dri.so\nleak:libgallium\nleak:libLLVM\n";
}

#endif
