// SDL ends its EGL display when the window closes, which unloads Mesa's software driver with memory it never
// frees; a leak check at exit would report those unrooted blocks. The address and behaviour checks stay on, and
// every other test binary keeps the leak check.
extern "C" int __lsan_is_turned_off() {
	return 1;
}
