# A postcode listing library that stops short: the exports up to locadexNameCount are there,
# locadexString (the character pool) is not. The store must name the first export it lacks.
	.section .rodata
	.globl locadexLetter
	.type locadexLetter, @object
	.balign 4
locadexLetter:
	.zero 520
	.size locadexLetter, 520
	.globl locadexLetterCount
	.type locadexLetterCount, @object
	.balign 4
locadexLetterCount:
	.long 26
	.size locadexLetterCount, 4
	.globl locadexName
	.type locadexName, @object
	.balign 4
locadexName:
	.zero 12
	.size locadexName, 12
	.globl locadexNameCount
	.type locadexNameCount, @object
	.balign 4
locadexNameCount:
	.long 1
	.size locadexNameCount, 4
	.section .note.GNU-stack,"",@progbits
